/*
 * Keeps hold of one loading group at a time and turns its outcome into textures or a pack. Every
 * load, also one the caller fills itself, begins in `restart`, which cancels the group held
 * before.
 */
#include "ui/toolkit/common/LatestLoad.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"

namespace pelor {

void LatestLoad::image(const std::string& path, Callback<void(const Ref<Texture>&)> done) {
  images({path}, {done.owner(), [done](const Textures& textures) { done(textures.front()); }});
}

void LatestLoad::images(const std::vector<std::string>& paths,
                        Callback<void(const Textures&)> done) {
  const auto group = restart();
  for (const std::string& path : paths) group->loadImage(path, path);
  // The paths are captured by value, as the load may finish after the caller's list is gone.
  group->start({done.owner(), [paths, done](const Ref<ResLoadingGroup>& loaded) {
                  // One failed path of three drops the whole result, so `done` can count on a
                  // texture for each path.
                  if (!loaded->failedKeys().empty()) return;
                  Textures textures;
                  for (const std::string& path : paths)
                    textures.push_back(loaded->getImage(path)->texture());
                  done(textures);
                }});
}

void LatestLoad::pack(const std::string& path, Callback<void(const Ref<AnimationPack>&)> done) {
  const auto group = restart();
  group->loadAnimPack(path, path);
  group->start({done.owner(), [path, done](const Ref<ResLoadingGroup>& loaded) {
                  if (const auto pack = loaded->getAnimationPack(path)) done(pack);
                }});
}

void LatestLoad::cancel() {
  if (const auto group = std::move(group_)) group->cancel();
}

Ref<ResLoadingGroup> LatestLoad::restart() {
  cancel();
  // Held before it is started, so a callback that begins another load from within `start` finds
  // this group to cancel.
  return group_ = Res::createGroup();
}

}  // namespace pelor
