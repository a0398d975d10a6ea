/*
 * Looks up parsed animations and pictures by name and turns them into display objects. `anims_`
 * holds plain pointers into the animations that `contents_` owns, so it is valid only as long as
 * they are. Clips get a reference to the pack itself, images a texture that has been handed the
 * pack.
 */
#include "assets/res/fle/AnimationPack.h"

#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/texture/RotateableSubTexture.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace pelor {

// `globalScale_` is read through `getMetaData`, which needs `contents_`; that works because
// `contents_` is declared first.
AnimationPack::AnimationPack(Contents contents)
    : contents_(std::move(contents)), globalScale_(getMetaData(TAG_ScaleFactor, 1.0).as<double>()) {
  for (const auto& animation : contents_.animations) {
    if (!animation->symName.empty()) anims_[animation->symName] = animation.get();
  }
}

// Defined here because destroying the animations needs the complete `AnimationInfo`, which the
// header only declares.
AnimationPack::~AnimationPack() = default;

Ref<MovieClip> AnimationPack::createAnimation(const std::string& name) {
  const auto found = anims_.find(name);
  if (found == anims_.end()) return nullptr;
  return make<MovieClip>(Ref(this), *found->second, globalScale_);
}

Ref<Image> AnimationPack::createImage(const std::string& name) {
  if (auto image = tryCreateImage(name)) return image;
  throw Error("The pack has no image \"{}\"", name);
}

Ref<Scale9Image> AnimationPack::createScale9Image(const std::string& name) {
  if (auto image = tryCreateScale9Image(name)) return image;
  throw Error("The pack has no scale-9 image \"{}\"", name);
}

Ref<Image> AnimationPack::tryCreateImage(const std::string& name) {
  const auto found = namedTextures().find(name);
  if (found == namedTextures().end()) return nullptr;
  return make<Image>(found->second.texture->holdStorageObject(this));
}

Ref<Scale9Image> AnimationPack::tryCreateScale9Image(const std::string& name) {
  const auto found = namedTextures().find(name);
  // A picture without a grid counts as missing here, though `tryCreateImage` would still make it.
  if (found == namedTextures().end() || !found->second.scale9Grid) return nullptr;
  const auto& [texture, grid] = found->second;
  return make<Scale9Image>(Scale9Textures{texture->holdStorageObject(this), *grid});
}

Value AnimationPack::getMetaData(int tag, const Value& defaultValue) const {
  return findMetaData(contents_.metaData, tag, defaultValue);
}

}  // namespace pelor
