#include "assets/texture/PngReader.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::uint32_t kMaxSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
  if (!surface) throw Error("A PNG file can't be decoded: {}", SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

std::uint32_t bigEndianAt(ByteView file, std::size_t offset) {
  if (file.size() < offset + 4) throw Error("A PNG file is cut short");
  std::uint32_t value = 0;
  for (const std::uint8_t byte : file.subspan(offset, 4)) value = value << 8 | byte;
  return value;
}

}  // namespace

Bitmap decodePng(ByteView file, AlphaMode alphaMode) {
  if (bigEndianAt(file, kWidthAt) > kMaxSide || bigEndianAt(file, kHeightAt) > kMaxSide) {
    throw Error("Not a PNG file of at most {} pixels a side", kMaxSide);
  }
  static const int initialised = IMG_Init(IMG_INIT_PNG);
  if (!(initialised & IMG_INIT_PNG)) throw Error("SDL_image was built without PNG");

  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
  if (stream) SDL_RWclose(stream);
  const Surface rgba = own(SDL_ConvertSurfaceFormat(own(decoded).get(), SDL_PIXELFORMAT_RGBA32, 0));

  Bitmap bitmap(rgba->w, rgba->h);
  const int pitch = rgba->w * Bitmap::kBytesPerPixel;
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.bytes().data(), pitch);
  if (alphaMode == AlphaMode::Premultiplied) {
    const std::span<std::uint8_t> bytes = bitmap.bytes();
    for (std::size_t i = 0; i < bytes.size(); i += Bitmap::kBytesPerPixel) {
      for (std::size_t channel = i; channel < i + 3; ++channel) {
        bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * bytes[i + 3] + 127) / 255);
      }
    }
  }
  return bitmap;
}

}  // namespace pelor
