#pragma once

#include <string>

/// The logical paths of the pictures that several records share.
namespace pelor::IconPaths {

std::string item(int icon, bool disabled = false);
std::string itemFrame(int quality);
std::string role(int shape, bool disabled = false);
std::string roleFrame(int quality);

}  // namespace pelor::IconPaths
