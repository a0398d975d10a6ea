/*
 * Picks a face for each character from a list of system fonts that fontconfig sorts by how well
 * they match the wanted families. The constructor only records candidates, and a file is opened
 * when a character first needs it. Shaping cuts the text into stretches with the same face and
 * hands each to that face, remembering the choice for each character.
 */
#include "engine/display/text/font/OutlineFont.h"

#include <cmath>

#include <fontconfig/fontconfig.h>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/display/text/font/FontFace.h"

namespace pelor {
namespace {

// Shares of the size. They centre a capital letter in its line and leave room for its accent.
constexpr double ascentShare = 0.9;
constexpr double descentShare = 0.22;

// A unique_ptr that frees its object with the C library's own function. The function is part of
// the type: the constant converts to a function pointer when the deleter is called.
template <typename T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

FcConfig* systemFonts() {
  // The configuration is loaded once, at the first call, so fonts installed later are not seen
  // while the program runs.
  static const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  return config.get();
}

/// The fonts of the system, best match first, without those that add no character.
Handle<FcFontSet, FcFontSetDestroy> sortFonts(const std::vector<std::string>& families, bool bold) {
  const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
  // The order matters: fontconfig prefers families that were added earlier.
  for (const std::string& family : families) {
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
  // The user's substitution rules are left out on purpose: screens are laid out for these widths.
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultMatch;
  return Handle<FcFontSet, FcFontSetDestroy>(
      FcFontSort(systemFonts(), wanted.get(), FcTrue, nullptr, &result));
}

bool flag(const FcPattern* font, const char* property) {
  // A pattern without the property leaves the preset value alone, so it reads as false here and as
  // 0 in `integer`.
  FcBool value = FcFalse;
  FcPatternGetBool(font, property, 0, &value);
  return value != FcFalse;
}

int integer(const FcPattern* font, const char* property) {
  int value = 0;
  FcPatternGetInteger(font, property, 0, &value);
  return value;
}

bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 ||
         character == 0x2029;
}

}  // namespace

struct OutlineFont::Candidate {
  std::string path;
  int index = 0;
  bool thicken = false;
  /// Null once the file has proved unusable.
  Handle<FcCharSet, FcCharSetDestroy> characters;
  std::unique_ptr<FontFace> face{};

  // Opens the file at the first call and returns the same face from then on. After a failure
  // `characters` is null, so the file is neither tried nor traced again and the result stays null.
  FontFace* open() {
    try {
      if (!face && characters) face = std::make_unique<FontFace>(path, index, thicken);
    } catch (const Error& error) {
      trace("{}", error.what());
      characters.reset();
    }
    return face.get();
  }
};

OutlineFont::OutlineFont(const std::vector<std::string>& families, bool bold) {
  const auto fonts = sortFonts(families, bold);
  // A failed sort gives a null set, which counts as no fonts and ends in the exception below.
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    const FcPattern* font = fonts->fonts[i];
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    if (!flag(font, FC_OUTLINE) || flag(font, FC_COLOR) ||
        FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) {
      continue;
    }
    // The path and the character set belong to the pattern, which goes away with `fonts`, so the
    // candidate takes a copy of the one and a reference of its own to the other. A face is
    // thickened only if bold was asked for and the match is lighter than demibold: a medium face
    // is, a real bold one is not.
    candidates_.push_back(
        {.path = reinterpret_cast<const char*>(path),
         .index = integer(font, FC_INDEX),
         .thicken = bold && integer(font, FC_WEIGHT) < FC_WEIGHT_DEMIBOLD,
         .characters = Handle<FcCharSet, FcCharSetDestroy>(FcCharSetCopy(characters))});
  }
  if (candidates_.empty()) throw Error("No font is installed; see docs/text.md");
}

OutlineFont::~OutlineFont() = default;

LineExtent OutlineFont::lineExtent(double size) const {
  // Rounded to whole units: a size of 20 gives an ascent of 18 and a descent of 4, from 4.4.
  return {std::round(size * ascentShare), std::round(size * descentShare)};
}

void OutlineFont::shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
                        std::vector<ShapedGlyph>& glyphs) const {
  while (begin < end) {
    // If the first face lacks Chinese, "ab\n漢" makes three stretches: "ab", the line break, whose
    // face is null and which yields no glyph, and "漢".
    FontFace* face = faceFor(text[begin]);
    std::size_t next = begin + 1;
    while (next < end && faceFor(text[next]) == face) ++next;
    if (face) face->shape(text, begin, next, size, glyphs);
    begin = next;
  }
}

FontFace* OutlineFont::faceFor(char32_t character) const {
  // A null result is remembered too. The stored pointers stay valid because the candidates do not
  // change after construction and each owns its face.
  const auto [entry, isNew] = faceByCharacter_.try_emplace(character, nullptr);
  if (isNew && !isControl(character)) entry->second = findFace(character);
  return entry->second;
}

// Passes over a candidate whose file turns out to be unusable and goes on to the next. The result
// is null if even the first font, the last resort, cannot be opened; `shape` then leaves the
// character out.
FontFace* OutlineFont::findFace(char32_t character) const {
  for (Candidate& candidate : candidates_) {
    if (!candidate.characters || !FcCharSetHasChar(candidate.characters.get(), character)) continue;
    if (FontFace* face = candidate.open()) return face;
  }
  // No font has the character: the first one shows its "missing" box.
  return candidates_.front().open();
}

}  // namespace pelor
