#pragma once

#include <cstdint>

namespace pelor {

/// A blurred, coloured copy of the text behind it: a glow or, with a distance, a drop shadow.
/// Filters do not change the measured size. In a list, each one sees the result of those before it.
///
///     TextFilter outline{.color = 0x140000, .blur = 1.5, .strength = 6, .quality = 3};
///     TextFilter shadow{.alpha = 0.5, .blur = 1, .distance = 2, .angle = 90};
struct TextFilter {
  std::uint32_t color = 0x000000;
  double alpha = 1;
  /// The width of the box blur on both axes, in design units.
  double blur = 2;
  /// Multiplies the blurred coverage; a high value turns the glow into a solid outline.
  double strength = 1;
  /// How many times the blur is applied.
  int quality = 1;
  double distance = 0;
  /// The direction of `distance` in degrees: 0 is to the right, 90 is down.
  double angle = 45;

  bool operator==(const TextFilter&) const = default;
};

}  // namespace pelor
