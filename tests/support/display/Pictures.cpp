/*
 * Helps tests make, compare, print and save pictures. Colours, points and rectangles are printed
 * in readable form when an expectation fails, and textures are built pixel by pixel from plain
 * colour values.
 */
#include "tests/support/display/Pictures.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/base/Error.h"

namespace pelor {

void PrintTo(const Rgba& color, std::ostream* out) {
  *out << fmt::format("0x{:06X} at alpha {}", color.rgb(), color.alpha);
}

void PrintTo(const Point& point, std::ostream* out) {
  *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace pelor

namespace pelor::test {
namespace {

MATCHER_P2(IsNear, color, tolerance, fmt::format("is{} 0x{:06X}", negation ? " not" : "", color)) {
  const Rgba wanted = Rgba::from(color);
  // Alpha is not compared. For 0x102030 with a tolerance of 2, red may be 14 to 18, green 30 to 34
  // and blue 46 to 50.
  return std::abs(arg.red - wanted.red) <= tolerance &&
         std::abs(arg.green - wanted.green) <= tolerance &&
         std::abs(arg.blue - wanted.blue) <= tolerance;
}

}  // namespace

testing::Matcher<Rgba> isColor(Rgb color, int tolerance) {
  return IsNear(color, tolerance);
}

Ref<PixelTexture> solidTexture(int width, int height, Rgb color) {
  return make<PixelTexture>(Bitmap(width, height, Rgba::from(color)), AlphaMode::Premultiplied);
}

Ref<PixelTexture> gridTexture(const std::vector<std::vector<Rgb>>& rows, int cellSize) {
  // The first row sets the width: two rows of three colours with cells of 4 give 12 x 8 pixels. An
  // empty list or a later row that is shorter throws from `at`.
  Bitmap bitmap(static_cast<int>(rows.at(0).size()) * cellSize,
                static_cast<int>(rows.size()) * cellSize);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      // With cells of 4, pixel (5, 2) takes the second colour of the first row.
      bitmap.setPixel(x, y, Rgba::from(rows.at(y / cellSize).at(x / cellSize)));
    }
  }
  auto texture = make<PixelTexture>(std::move(bitmap), AlphaMode::Premultiplied);
  texture->setSmoothing(false);
  return texture;
}

void savePng(const Bitmap& picture, const std::string& path) {
  // Made absolute first, because a bare file name has no parent folder to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // The surface borrows the bitmap's pixels without copying them, so the picture must outlive it.
  // The cast only satisfies SDL's signature.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.bytes().data()), picture.width(), picture.height(), 32,
      picture.width() * Bitmap::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  // Freeing a null surface does nothing, so both kinds of failure reach the one check below.
  SDL_FreeSurface(surface);
  if (!saved) throw Error("Cannot write {}: {}", path, SDL_GetError());
}

}  // namespace pelor::test
