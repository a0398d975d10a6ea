#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Colours are 24-bit RGB.

namespace pelor::Common {

/// The colour of a quality: 1 white, 2 green, 3 blue, 4 purple, 5 orange, 6 red. Quality 0 is
/// nearly black, and any other black.
std::uint32_t ItemColor(int quality);

/// The word for a quality's colour, from green to orange. Any other is called white.
std::string getQualityColorName(int quality);

/// The colour of the first range of `SheetTalentProsData` that holds the value, or else green.
std::uint32_t getTalentProColor(int propId, int value);

/// Wraps markup in a colour and size. It escapes nothing, so markup may nest.
std::string setColorToString(std::string_view markup, std::uint32_t color, int size = 14);
/// Wraps markup in a colour alone, so that it keeps the size of the text around it, also where a
/// label shrinks its text to fit its room.
std::string setColorKeepingSize(std::string_view markup, std::uint32_t color);

/// Wraps markup in the colour of a quality.
std::string formatTextColor(std::string_view markup, int quality);

}  // namespace pelor::Common
