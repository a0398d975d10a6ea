/*
 * Reads PNG files into textures, either in the background with a callback or at once for the
 * caller. Both ways share the same two steps, decoding and wrapping, and report failure as a null
 * texture.
 */
#include "ui/update/Pictures.h"

#include "assets/texture/PngReader.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/render/PixelTexture.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"

namespace pelor::ui::update {
namespace {

constexpr double kPixelsPerUnit = 2;

Bitmap readPicture(const std::filesystem::path& file) {
  return decodePng(readFile(file), AlphaMode::Premultiplied);
}

Ref<Texture> textureOf(Bitmap picture) {
  // The alpha mode must match the one used for decoding. A picture 192 pixels wide measures 96
  // units.
  return make<PixelTexture>(std::move(picture), AlphaMode::Premultiplied, kPixelsPerUnit);
}

}  // namespace

void loadPicture(const std::filesystem::path& file, Callback<void(const Ref<Texture>&)> done) {
  runInBackground<Bitmap>(
      [file] { return readPicture(file); },
      {done.owner(), [done](Bitmap picture) { done(textureOf(std::move(picture))); }},
      {done.owner(), [done] { done(nullptr); }});
}

Ref<Texture> shippedPicture(std::string_view name) {
  try {
    return textureOf(
        readPicture(Folders::current().install() / fmt::format("update/{}.png", name)));
  } catch (const Error& error) {
    trace("the update screen lacks {}: {}", name, error.what());
    return nullptr;
  }
}

}  // namespace pelor::ui::update
