/*
 * Checks the size that a PNG header declares, then has SDL_image decode the file and copies the
 * result into a tightly packed RGBA `Bitmap`.
 */
#include "engine/render/PngPixels.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

// A PNG begins with an 8-byte signature, then the length and type of its header chunk, 4 bytes
// each; width and height follow.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
  if (!surface) throw Error("A PNG file can't be decoded: {}", SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

std::uint32_t bigEndianAt(ByteView file, std::size_t offset) {
  if (file.size() < offset + 4) throw Error("A PNG file is cut short");
  std::uint32_t value = 0;
  // The highest byte comes first: 0, 0, 1, 0 gives 256.
  for (const std::uint8_t byte : file.subspan(offset, 4)) value = value << 8 | byte;
  return value;
}

}  // namespace

Bitmap readPngPixels(ByteView file, std::uint32_t maxSide) {
  if (bigEndianAt(file, kWidthAt) > maxSide || bigEndianAt(file, kHeightAt) > maxSide) {
    throw Error("Not a PNG file of at most {} pixels a side", maxSide);
  }
  static const int initialised = IMG_Init(IMG_INIT_PNG);
  if (!(initialised & IMG_INIT_PNG)) throw Error("SDL_image was built without PNG");

  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
  // The loader leaves the stream open. Closing it before `own` can throw keeps it from leaking.
  if (stream) SDL_RWclose(stream);
  // The inner `own` frees the decoded surface once the conversion is done.
  const Surface rgba = own(SDL_ConvertSurfaceFormat(own(decoded).get(), SDL_PIXELFORMAT_RGBA32, 0));

  Bitmap bitmap(rgba->w, rgba->h);
  const int pitch = rgba->w * Bitmap::kBytesPerPixel;
  // Each side has its own pitch, since a surface may pad its rows.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.bytes().data(), pitch);
  return bitmap;
}

}  // namespace pelor
