#pragma once

#include <memory>
#include <string>

namespace pelor {

class BitmapFont;
class Font;

/// Says which font a `TextFormat::font` name stands for. Register a name before any text uses it.
namespace FontLibrary {

/// Lets `name` stand for an installed family, with the usual fallbacks behind it.
void registerFamily(const std::string& name, const std::string& family);

/// Makes `font` known under its face name, in place of any earlier one of that name.
void registerBitmapFont(std::shared_ptr<const BitmapFont> font);
void unregisterBitmapFont(const std::string& face);

/// The bitmap font or the family of that name; for any other name, the game's default family.
/// Throws if the system has no font at all.
std::shared_ptr<const Font> find(const std::string& name, bool bold);

}  // namespace FontLibrary
}  // namespace pelor
