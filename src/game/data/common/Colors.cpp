/*
 * Maps qualities and talent values to colours, and wraps markup in font tags. A talent value takes
 * two steps: talentQuality finds the band that holds it, and ItemColor turns that band into a
 * colour.
 */
#include "game/data/common/Colors.h"

#include <array>

#include <fmt/core.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetTalentProsData.h"

namespace pelor::Common {
namespace {

constexpr int green = 2;
constexpr int blue = 3;
constexpr int purple = 4;
constexpr int orange = 5;

// Indexed by quality, so the constants above are positions in this array: green is 2 and selects
// 0x00FF00. Reordering the entries changes what each quality looks like.
constexpr std::array<std::uint32_t, 7> qualityColors = {0x140000, 0xFFFFFF, 0x00FF00, 0x00F6FF,
                                                        0xFF00FF, 0xFF3C00, 0xFF0000};

int talentQuality(const SheetTalentProsData& ranges, int value) {
  // Both ends belong to the range. The bands are tested from green upward, so a value that two of
  // them share gets the lower quality.
  const auto within = [value](int min, int max) { return min <= value && value <= max; };
  if (within(ranges.GreenMin, ranges.GreenMax)) return green;
  if (within(ranges.BlueMin, ranges.BlueMax)) return blue;
  if (within(ranges.PurpleMin, ranges.PurpleMax)) return purple;
  if (within(ranges.OrangeMin, ranges.OrangeMax)) return orange;
  // Reached by a value in a gap between bands, and also by one above OrangeMax or below GreenMin.
  return green;
}

}  // namespace

std::uint32_t ItemColor(int quality) {
  // The signed std::ssize keeps the comparison with an int signed, and the first test stops a
  // negative quality from indexing before the array.
  return quality >= 0 && quality < std::ssize(qualityColors) ? qualityColors[quality] : 0;
}

std::string getQualityColorName(int quality) {
  switch (quality) {
    case green:
      return Lang::Green();
    case blue:
      return Lang::Blue();
    case purple:
      return Lang::Purple();
    case orange:
      return Lang::Orange();
    default:
      return Lang::White();
  }
}

std::uint32_t getTalentProColor(int propId, int value) {
  // A property that the sheet lacks shows as the lowest band.
  const auto ranges = SheetTalentProsData::findByPK(propId);
  return ItemColor(ranges ? talentQuality(*ranges, value) : green);
}

std::string setColorToString(std::string_view markup, std::uint32_t color, int size) {
  return fmt::format("<font color='#{:x}' size='{}'>{}</font>", color, size, markup);
}

std::string setColorKeepingSize(std::string_view markup, std::uint32_t color) {
  return fmt::format("<font color='#{:x}'>{}</font>", color, markup);
}

std::string formatTextColor(std::string_view markup, int quality) {
  return setColorToString(markup, ItemColor(quality));
}

}  // namespace pelor::Common
