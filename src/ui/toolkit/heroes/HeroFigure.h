#pragma once

#include <string>

namespace pelor {

/// The animation pack for showing a hero outside a fight: the finer one, where there is one.
std::string heroFigurePack(int shape);

}  // namespace pelor
