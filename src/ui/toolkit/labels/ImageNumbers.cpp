/*
 * Draws a string as a row of pictures, one for each character whose texture has loaded. Creation
 * requests the textures of the whole glyph set, and their arrival invalidates the control so that
 * `draw` can build the row. New text or colour rebuilds the images; a new alignment only moves
 * them.
 */
#include "ui/toolkit/labels/ImageNumbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/display/Image.h"

namespace pelor {

void ImageNumbers::setNum(int num) {
  if (std::exchange(num_, num) != num) setText(std::to_string(num));
}

std::string ImageNumbers::getkeyByString(char character) const {
  const auto key = glyphs_.keys.find(character);
  return key != glyphs_.keys.end() ? key->second : std::string(1, character);
}

void ImageNumbers::onCreate() {
  Control::onCreate();
  if (glyphs_.folder.empty()) glyphs_.folder = fmt::format("nums/{}", glyphs_.type);
  std::vector<std::string> paths;
  for (const char character : glyphs_.characters) {
    const std::string key = getkeyByString(character);
    // With type 2 and no folder given, '1' is loaded from "nums/2/1".
    paths.push_back(key.find('/') != std::string::npos ? key : glyphs_.folder + "/" + key);
  }
  load_.images(paths, {this, &ImageNumbers::onLoaded});
}

void ImageNumbers::onLoaded(const LatestLoad::Textures& textures) {
  // Textures are matched to characters by position, so the paths must be requested in the order of
  // `characters`.
  for (std::size_t i = 0; i < textures.size(); ++i) textures_[glyphs_.characters[i]] = textures[i];
  invalidate();
}

void ImageNumbers::draw() {
  if (textures_.empty()) return;
  if (isInvalid(Invalid::Data)) buildGlyphs();
  setMeasuredSize({std::ceil(rowSize_.width), std::ceil(rowSize_.height)});

  double x = explicitWidth() ? alignedOffset(align_, rowSize_.width, width()) : 0;
  for (const auto& glyph : children()) {
    glyph->setX(x);
    x += glyph->width() + glyphs_.gap;
  }
}

void ImageNumbers::buildGlyphs() {
  disposeChildren();
  rowSize_ = {};
  for (const char character : text_) {
    const auto texture = textures_.find(character);
    // A skipped character takes neither width nor gap.
    if (texture == textures_.end()) continue;
    const auto glyph = add<Image>(texture->second);
    glyph->setColor(color_);
    // The new image is already counted here, so the gap applies from the second one on: three
    // glyphs 20 wide with a gap of -6 give 20 + 14 + 14 = 48.
    rowSize_.width += glyph->width() + (numChildren() > 1 ? glyphs_.gap : 0);
    rowSize_.height = std::max(rowSize_.height, glyph->height());
  }
}

void ImageNumbers::onDispose() {
  load_.cancel();
  textures_.clear();
  Control::onDispose();
}

}  // namespace pelor
