/*
 * Wraps textures for the interface as plain or stretching images. Named pictures go through one
 * lookup in the global theme, so both kinds fail the same way on an unknown name, while
 * getTextureScale9 also takes a texture that the caller already holds.
 */
#include "ui/toolkit/style/AssetsPack.h"

#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/Texture.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/style/Cartoon.h"

namespace pelor {
namespace {

Ref<Texture> themeTexture(std::string_view name) {
  if (auto texture = Global::theme()->getTexture(name)) return texture;
  throw Error("the theme has no picture \"{}\"", name);
}

}  // namespace

std::vector<std::string> AssetsPack::PARTNER_LIST() {
  return {Lang::All()};
}

Ref<Image> AssetsPack::getImage(std::string_view name) {
  return make<Image>(themeTexture(name));
}

Ref<Scale9Image> AssetsPack::getScale9(std::string_view name, double width, double height) {
  return getTextureScale9(themeTexture(name), width, height);
}

Ref<Scale9Image> AssetsPack::getTextureScale9(const Ref<Texture>& texture, double width,
                                              double height) {
  // A 40 by 30 texture gives a middle that starts at 19, 14, so borders of 19 and 14 units keep
  // their size on either side.
  const Rect middle{texture->width() / 2 - 1, texture->height() / 2 - 1, 2, 2};
  auto image = make<Scale9Image>(Scale9Textures{texture, middle});
  image->setSize(width, height);
  return image;
}

}  // namespace pelor
