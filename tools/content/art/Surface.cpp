/*
 * Wraps a Cairo image surface and converts between its premultiplied words and the straight alpha
 * of Pixmap. The context keeps the surface alive, and target borrows it from there. Copies of a
 * Surface share one context, so drawing on one shows in the other.
 */
#include "tools/content/art/Surface.h"

#include <algorithm>

#include <cairo.h>

#include "engine/base/Error.h"

namespace pelor::content {
namespace {

/// Cairo's pixels are native words of alpha, red, green and blue, multiplied by the alpha. Rows of
/// such words have no padding.
uint32_t* wordsOf(cairo_surface_t* surface) {
  // Finishes pending drawing, so that the memory is up to date before it is read or written
  // directly.
  cairo_surface_flush(surface);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

uint32_t toWord(Pixel pixel) {
  const uint32_t alpha = pixel.alpha;
  const auto scaled = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scaled(pixel.red) << 16 | scaled(pixel.green) << 8 | scaled(pixel.blue);
}

Pixel toPixel(uint32_t word) {
  const uint32_t alpha = word >> 24;
  if (alpha == 0) return {};
  const auto channel = [=](int shift) {
    // Low alpha loses precision: 200 at alpha 128 is stored as 100 and comes back as 199. The cap
    // keeps a channel that exceeds its alpha from overflowing the byte.
    return static_cast<uint8_t>(std::min(255u, ((word >> shift & 0xFF) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Surface::Surface(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_ = {cairo_create(surface), cairo_destroy};
  // The context holds its own reference to the surface. Cairo reports failure through an error
  // object, not null, so the one status check below covers both calls.
  cairo_surface_destroy(surface);
  if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
    throw Error("cannot draw on {} x {} pixels", width, height);
  }
}

Surface::Surface(const Pixmap& image) : Surface(image.width, image.height) {
  std::ranges::transform(image.pixels, wordsOf(target()), toWord);
  // Cairo has to be told that its pixels were changed from outside, or it may use stale ones.
  cairo_surface_mark_dirty(target());
}

cairo_surface_t* Surface::target() const {
  return cairo_get_target(context());
}

Pixmap Surface::toPixmap() const {
  Pixmap image(cairo_image_surface_get_width(target()), cairo_image_surface_get_height(target()));
  const uint32_t* words = wordsOf(target());
  std::transform(words, words + image.pixels.size(), image.pixels.begin(), toPixel);
  return image;
}

Bytes Surface::toPng() const {
  const auto append = [](void* file, const unsigned char* data, unsigned size) {
    auto& bytes = *static_cast<Bytes*>(file);
    bytes.insert(bytes.end(), data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  Bytes png;
  if (cairo_surface_write_to_png_stream(target(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw Error("PNG encoding failed");
  }
  return png;
}

}  // namespace pelor::content
