/*
 * Shapes text with HarfBuzz and rasterizes glyphs with FreeType, both reading the same font file.
 * The glyph ids that `shape` appends are those `rasterize` expects, since both libraries open the
 * same face index. Shaping works in font units and is independent of pixels, while rasterizing
 * sets a pixel size on the shared FreeType face. Both methods reuse state held in the handles, so
 * calls on one object must not overlap.
 */
#include "engine/display/text/font/FontFace.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr double unitsPerPixel = 64;
/// The share of the em that thickening adds to a stroke. Dense ideographs clog with more.
constexpr double thickeningShare = 0.028;

/// Without ligatures every character keeps a box of its own for carets and links.
constexpr hb_feature_t features[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// The deleter is a constant that converts to the release function, so it takes no constructor
// argument, and an empty handle releases nothing.
template <typename T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// FreeType measures the top upwards from the baseline and the mask downwards, hence the minus.
// Rows are copied singly because the pitch may exceed the width. The copy is needed as the next
// glyph loaded overwrites the slot.
Mask toMask(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& bitmap = slot.bitmap;
  Mask mask = Mask::filled(slot.bitmap_left, -slot.bitmap_top, static_cast<int>(bitmap.width),
                           static_cast<int>(bitmap.rows), 0);
  if (mask.empty()) return {};
  for (int y = 0; y < mask.height; ++y) {
    std::copy_n(bitmap.buffer + y * bitmap.pitch, mask.width, &mask.at(0, y));
  }
  return mask;
}

}  // namespace

struct FontFace::Handles {
  /// Owns `face` as well.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;
  Handle<hb_font_t, hb_font_destroy> shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::string& path, int index, bool thicken)
    : handles_(std::make_unique<Handles>()), thicken_(thicken) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
  // Handed over before anything else can throw, so that a font that fails to load still shuts
  // FreeType down.
  handles_->library.reset(library);
  // Fonts without outlines are refused too: `rasterize` needs outlines, and `shape` divides by the
  // units per em, which only scalable fonts define.
  if (FT_New_Face(library, path.c_str(), index, &handles_->face) != 0 ||
      !FT_IS_SCALABLE(handles_->face)) {
    throw Error("The font {} cannot be read", path);
  }

  // HarfBuzz counts references: the font keeps the face and the face keeps the file, so both local
  // handles may let go at the end of the constructor.
  const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  // The upper half of the index selects an instance of a variable font.
  const Handle<hb_face_t, hb_face_destroy> face(
      hb_face_create(file.get(), static_cast<unsigned>(index) & 0xFFFF));
  handles_->shaper.reset(hb_font_create(face.get()));
}

FontFace::~FontFace() = default;

void FontFace::shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
                     std::vector<ShapedGlyph>& glyphs) {
  hb_buffer_t* buffer = handles_->buffer.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The cluster is the position in the whole text, not in the piece, so it comes back below as the
  // glyph's `character`.
  for (std::size_t i = begin; i < end; ++i)
    hb_buffer_add(buffer, text[i], static_cast<unsigned>(i));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Left unset, the language would come from the locale, and widths with it.
  static const hb_language_t noLanguage = hb_language_from_string("und", -1);
  hb_buffer_set_language(buffer, noLanguage);
  // Fills in only what is still unset, here the script, so the direction and language must be set
  // before.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles_->shaper.get(), buffer, features, std::size(features));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // HarfBuzz positions are in font units by default: an advance of 1024 in an em of 2048 gives 6
  // at size 12. Its y axis points up, so the vertical offset changes sign.
  const double scale = size / handles_->face->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.face = this,
                      .id = infos[i].codepoint,
                      .character = infos[i].cluster,
                      .advance = positions[i].x_advance * scale,
                      .offsetX = positions[i].x_offset * scale,
                      .offsetY = -positions[i].y_offset * scale});
  }
}

// Returns an empty mask on any failure, which looks the same as a glyph without ink, such as a
// space. `shiftX` is in pixels and moves the outline before it is filled, which allows positions
// between pixels.
Mask FontFace::rasterize(std::uint32_t glyph, double pixelSize, double shiftX) {
  FT_Face face = handles_->face;
  const long size = std::lround(pixelSize * unitsPerPixel);
  // The size is remembered only once FreeType has accepted it, so a failed change is tried again
  // on the next call.
  if (size != pixelSize_) {
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return {};
    pixelSize_ = size;
  }
  // Light hinting fits heights to the pixel grid and leaves widths alone.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    return {};
  }

  FT_Outline& outline = face->glyph->outline;
  // At 32 pixels the size is 2048, so strokes grow by 57 sixty-fourths across and 28 upwards.
  // Emboldening widens the outline to the right, and moving it back by half, 28, keeps the glyph
  // centred on its place.
  const long thickening = thicken_ ? std::lround(static_cast<double>(size) * thickeningShare) : 0;
  if (thickening > 0) FT_Outline_EmboldenXY(&outline, thickening, thickening / 2);
  FT_Outline_Translate(&outline, std::lround(shiftX * unitsPerPixel) - thickening / 2, 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return toMask(*face->glyph);
}

}  // namespace pelor
