/*
 * Stores pixels as one run of bytes and checks sizes and coordinates before it touches them. Every
 * size and offset goes through `byteCount`, which refuses negative numbers.
 */
#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstring>

#include "engine/base/Error.h"

namespace pelor {
namespace {

std::size_t byteCount(int width, int height) {
  if (width < 0 || height < 0) throw Error("A bitmap cannot be {} x {} pixels", width, height);
  // Widened before multiplying: 40000 x 40000 pixels take 6.4 billion bytes, more than an `int`
  // holds.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
         Bitmap::kBytesPerPixel;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width_(width), height_(height), bytes_(byteCount(width, height)) {
  // The vector starts out as zeros, which is already this colour.
  if (fill == Rgba{}) return;
  for (std::size_t at = 0; at < bytes_.size(); at += kBytesPerPixel) {
    std::memcpy(&bytes_[at], &fill, kBytesPerPixel);
  }
}

Bitmap Bitmap::fromBytes(int width, int height, std::vector<std::uint8_t> bytes) {
  if (bytes.size() != byteCount(width, height)) {
    throw Error("{} bytes are not a bitmap of {} x {} pixels", bytes.size(), width, height);
  }
  Bitmap bitmap;
  bitmap.width_ = width;
  bitmap.height_ = height;
  bitmap.bytes_ = std::move(bytes);
  return bitmap;
}

Rgba Bitmap::pixel(int x, int y) const {
  const std::size_t at = offsetOf(x, y);
  return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void Bitmap::setPixel(int x, int y, Rgba color) {
  std::memcpy(&bytes_[offsetOf(x, y)], &color, kBytesPerPixel);
}

void Bitmap::makeOpaque() {
  // Starts at the first alpha byte and steps by whole pixels: 3, 7, 11.
  for (std::size_t at = offsetof(Rgba, alpha); at < bytes_.size(); at += kBytesPerPixel) {
    bytes_[at] = 255;
  }
}

std::size_t Bitmap::offsetOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw Error("Pixel ({}, {}) is outside a bitmap of {} x {}", x, y, width_, height_);
  }
  // The rows above and then the pixels to the left: (2, 1) at width 5 lies at 20 + 8 = 28.
  return byteCount(width_, y) + byteCount(x, 1);
}

}  // namespace pelor
