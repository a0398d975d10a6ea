#pragma once

#include <cstdint>

namespace pelor {

/// A colour as 0xRRGGBB. Higher bits are ignored.
using Rgb = std::uint32_t;

inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

/// One pixel, laid out as in a bitmap.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  static constexpr Rgba from(Rgb color, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color), alpha};
  }

  constexpr Rgb rgb() const { return Rgb{red} << 16 | Rgb{green} << 8 | Rgb{blue}; }

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// Whether the colours of a picture have already been multiplied by its alpha. `Coverage` is for
/// pictures of one channel (`PixelFormat::Alpha8`): white, its alpha the coverage, drawn as the
/// premultiplied (a, a, a, a).
enum class AlphaMode : std::uint8_t { Straight, Premultiplied, Coverage };

/// How a drawing is combined with what lies beneath it.
enum class BlendMode : std::uint8_t {
  Inherit,  ///< As the parent does; normal at the top.
  Normal,
  None,  ///< Replaces what lies beneath. The cheapest way to draw a backdrop.
  Add,
  Screen,
  Multiply,
};

}  // namespace pelor
