#pragma once

#include <cstdint>
#include <string>

namespace pelor {

enum class TextAlign { Left, Center, Right };

/// How text looks. Lengths are in design units.
struct TextFormat {
  /// As `size`: draw a bitmap font at the size that its glyphs were made for.
  static constexpr double nativeSize = -1;

  /// A name known to the `FontLibrary`; any other, also the empty one, means the default font.
  std::string font{};
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  /// Extra space between lines; may be negative.
  double leading = 0;
  /// Extra space after each character; may be negative.
  double letterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace pelor
