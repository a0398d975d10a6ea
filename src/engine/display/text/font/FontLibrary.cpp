/*
 * Turns a font name into a shared font through one set of maps for the whole process. A lookup
 * tries the bitmap fonts first, then the registered family names, and takes the default family for
 * a name in neither. Outline fonts are built when first asked for and kept by family and boldness,
 * while bitmap fonts can be replaced or erased.
 */
#include "engine/display/text/font/FontLibrary.h"

#include <map>

#include "engine/display/text/font/BitmapFont.h"
#include "engine/display/text/font/OutlineFont.h"

namespace pelor::FontLibrary {
namespace {

constexpr const char* defaultFamily = "Roboto";
constexpr const char* chineseFamily = "WenQuanYi Micro Hei";
constexpr const char* symbolFamily = "DejaVu Sans";

struct Library {
  std::map<std::string, std::string> familyByName;
  std::map<std::string, std::shared_ptr<const BitmapFont>> bitmapFonts;
  /// By family and boldness. Never emptied: the glyph atlas knows faces by their address.
  std::map<std::pair<std::string, bool>, std::shared_ptr<const Font>> outlineFonts;
};

Library& library() {
  static Library instance;
  return instance;
}

std::shared_ptr<const Font> outlineFont(const std::string& family, bool bold) {
  auto& font = library().outlineFonts[{family, bold}];
  // The lookup above has just inserted a null entry for a new pair. If the constructor throws, the
  // entry stays null and the next call tries again.
  if (!font) {
    const std::vector<std::string> families{family, defaultFamily, chineseFamily, symbolFamily};
    font = std::make_shared<OutlineFont>(families, bold);
  }
  return font;
}

}  // namespace

void registerFamily(const std::string& name, const std::string& family) {
  library().familyByName[name] = family;
}

void registerBitmapFont(std::shared_ptr<const BitmapFont> font) {
  // Copied out before the move below, which leaves `font` empty.
  const std::string face = font->face();
  library().bitmapFonts[face] = std::move(font);
}

void unregisterBitmapFont(const std::string& face) {
  library().bitmapFonts.erase(face);
}

std::shared_ptr<const Font> find(const std::string& name, bool bold) {
  const Library& known = library();
  // A bitmap font hides a family registered under the same name, and `bold` makes no difference to
  // it.
  if (const auto bitmap = known.bitmapFonts.find(name); bitmap != known.bitmapFonts.end()) {
    return bitmap->second;
  }
  const auto family = known.familyByName.find(name);
  return outlineFont(family != known.familyByName.end() ? family->second : defaultFamily, bold);
}

}  // namespace pelor::FontLibrary
