/*
 * Finds the font file through fontconfig, shapes the text with HarfBuzz and returns the PNG that
 * the font holds for the resulting glyph. The font is loaded on the first call and kept for later
 * ones; if loading throws, the next call tries again. Text that does not shape to exactly one
 * glyph gives empty bytes.
 */
#include "tools/content/art/Emoji.h"

#include <memory>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>

#include "engine/base/Error.h"

namespace pelor::content {
namespace {

constexpr char kFamily[] = "Noto Color Emoji";

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string findFontFile() {
  const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Owned<FcPattern> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, nullptr),
                                FcPatternDestroy);
  const Owned<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  const Owned<FcFontSet> found(FcFontList(config.get(), wanted.get(), fields.get()),
                               FcFontSetDestroy);
  FcChar8* path = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &path);
  if (!path) throw Error("the font {} is not installed (fonts-noto-color-emoji)", kFamily);
  // The path belongs to the font set, so it must be copied before that set is destroyed.
  return reinterpret_cast<const char*>(path);
}

Owned<hb_font_t> loadFont() {
  const Owned<hb_blob_t> file(hb_blob_create_from_file(findFontFile().c_str()), hb_blob_destroy);
  const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
  // HarfBuzz counts references: the font keeps the face and the face its blob, so both outlive the
  // local owners.
  return {hb_font_create(face.get()), hb_font_destroy};
}

}  // namespace

Bytes emojiPng(const std::string& text) {
  static const Owned<hb_font_t> font = loadFont();

  // Shaping joins sequences, such as a person with a skin tone, into one glyph.
  const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  // An invisible character such as the variation selector U+FE0F could otherwise stay as a second
  // glyph and fail the count below.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(font.get(), buffer.get(), nullptr, 0);
  unsigned glyphCount = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &glyphCount);
  if (glyphCount != 1) return {};

  const Owned<hb_blob_t> png(hb_ot_color_glyph_reference_png(font.get(), glyphs->codepoint),
                             hb_blob_destroy);
  unsigned size = 0;
  const char* data = hb_blob_get_data(png.get(), &size);
  return {data, data + size};
}

}  // namespace pelor::content
