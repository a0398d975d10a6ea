#pragma once

#include <string>
#include <string_view>

namespace pelor::test {

/// The full path of a file of the checkout, such as "tests/game/simulator/fights".
std::string sourcePath(std::string_view relative);

/// The full path of a file in the preset's build folder, such as "content".
std::string buildPath(std::string_view relative);

}  // namespace pelor::test
