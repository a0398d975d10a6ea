#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Color.h"

namespace pelor {

class Image;
class Scale9Image;
class Texture;

/// The palette and label sizes of the interface, and pictures from the theme's atlas.
namespace AssetsPack {

inline constexpr Rgb LABEL_BLACK = 0x140000;
inline constexpr Rgb LABEL_WHITE = 0xFFFFFF;
inline constexpr Rgb LABEL_RED = 0xFF0000;
inline constexpr Rgb LABEL_YELLOW = 0xFFDE00;
inline constexpr Rgb LABEL_LIGHTBROWN = 0xE5BD7C;
inline constexpr Rgb LABEL_BROWN = 0x503C29;
inline constexpr Rgb LABEL_ORANGE = 0xFF3C00;
inline constexpr Rgb LABEL_PURPLE = 0xFF00FF;
inline constexpr Rgb LABEL_BLUE = 0x00F6FF;
inline constexpr Rgb LABEL_GREEN = 0x00FF00;

inline constexpr Rgb ITEM_WHITE = LABEL_WHITE;
inline constexpr Rgb ITEM_GREEN = LABEL_GREEN;
inline constexpr Rgb ITEM_BLUE = LABEL_BLUE;
inline constexpr Rgb ITEM_PURPLE = LABEL_PURPLE;
inline constexpr Rgb ITEM_ORANGE = LABEL_ORANGE;
inline constexpr Rgb ITEM_RED = LABEL_RED;
inline constexpr Rgb ITEM_GRAY = 0x818181;

inline constexpr Rgb WARNING_COLOR = LABEL_RED;
inline constexpr Rgb GRAY = LABEL_LIGHTBROWN;
inline constexpr Rgb DISABLE_COLOR = 0x999999;
inline constexpr Rgb TITLE = 0xE9B500;
inline constexpr Rgb TITLE2 = 0x4A2811;
inline constexpr Rgb LACEBG_COLOR_RED = 0xA90000;
inline constexpr Rgb LACEBG_COLOR_DUNE = 0x57381A;
inline constexpr Rgb FIRLTERCOLOR = 0x303030;
/// The words on light parchment: a caption, and the ink of its value and text.
inline constexpr Rgb PARCHMENT_CAPTION = 0x8A3A10;
inline constexpr Rgb PARCHMENT_INK = 0x3A2410;

inline constexpr int lable_size1 = 24;
inline constexpr int lable_size2 = 18;
inline constexpr int lable_size3 = 16;
inline constexpr int lable_size4 = 14;
inline constexpr int lable_size5 = 12;

/// The tabs that every hero list starts with.
std::vector<std::string> PARTNER_LIST();

/// These throw if the theme's atlas has no such picture.
Ref<Image> getImage(std::string_view name);
Ref<Scale9Image> getScale9(std::string_view name, double width, double height);

/// Stretches only the two by two units in the middle of the texture.
Ref<Scale9Image> getTextureScale9(const Ref<Texture>& texture, double width, double height);

}  // namespace AssetsPack

}  // namespace pelor
