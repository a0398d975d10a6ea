/*
 * Builds picture paths by appending a number to a folder, without checking that the picture
 * exists: `item(5, true)` gives "icon/disabled/5".
 */
#include "game/records/IconPaths.h"

namespace pelor::IconPaths {

std::string item(int icon, bool disabled) {
  return (disabled ? "icon/disabled/" : "icon/") + std::to_string(icon);
}

std::string itemFrame(int quality) {
  return "icon/quality/" + std::to_string(quality);
}

std::string role(int shape, bool disabled) {
  return (disabled ? "roleIcon/disabled/" : "roleIcon/") + std::to_string(shape);
}

std::string roleFrame(int quality) {
  return "roleIcon/quality/" + std::to_string(quality);
}

}  // namespace pelor::IconPaths
