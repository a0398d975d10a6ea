#pragma once

#include <optional>

namespace pelor {

/// The first settings of a display object, written `{.x = 24, .y = 56, .width = 520}`. What is left
/// out stays as it is.
struct Placement {
  std::optional<double> x = {};
  std::optional<double> y = {};
  std::optional<double> width = {};
  std::optional<double> height = {};
  std::optional<double> scale = {};
  std::optional<double> alpha = {};
  std::optional<bool> visible = {};
  std::optional<bool> touchable = {};
};

}  // namespace pelor
