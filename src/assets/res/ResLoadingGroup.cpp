/*
 * Collects requests under keys that the caller chooses, hands them to the cache in one go, and
 * gathers the answers. `start` closes the list. The cache then reports each item by its index, as
 * arrived or failed, possibly while `start` is still running. Each report marks its item and
 * checks whether one is still open; when none is, the completion callback runs. Results stay
 * readable by key until the group is disposed.
 */
#include "assets/res/ResLoadingGroup.h"

#include <algorithm>
#include <utility>

#include "assets/res/ParticleDefinition.h"
#include "assets/res/ResManager.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/runtime/audio/SoundData.h"

namespace pelor {
namespace {

constexpr const char* kPexTextureSuffix = "_pex_texture";

// For the key "fire" this gives "_fire_pex_texture". `loadPexPartical` stores the image under it
// and `getPartical` looks it up there, so both must build it here.
std::string pexTextureKey(const std::string& key) {
  return "_" + key + kPexTextureSuffix;
}

}  // namespace

// The cache is held weakly: its pending requests hold the group strongly, and a strong reference
// back would close a cycle.
ResLoadingGroup::ResLoadingGroup(const Ref<ResManager>& manager) : manager_(manager) {}

template <class Result>
void ResLoadingGroup::addItem(ResType type, std::string path, std::string key,
                              ItemCallback<Result> callback) {
  // The cache addresses items by index and keeps references into the vector while it requests
  // them, so the list must not grow after `start`.
  if (isStarted_) throw Error("\"{}\" is added to a loading group that has started", path);
  // The lambda hides the result type, so that items of every type fit into one vector; `refCast`
  // restores it on delivery.
  items_.push_back({std::move(path), std::move(key), type,
                    [callback](const Ref<Object>& result) { callback(refCast<Result>(result)); }});
}

void ResLoadingGroup::loadImage(std::string path, std::string key, ItemCallback<Image> callback) {
  addItem(RES_IMAGE, std::move(path), std::move(key), std::move(callback));
}

void ResLoadingGroup::loadATF(std::string path, std::string key, ItemCallback<Image> callback) {
  addItem(RES_ATF_TEXTURE, std::move(path), std::move(key), std::move(callback));
}

void ResLoadingGroup::loadAnimPack(std::string path, std::string key,
                                   ItemCallback<AnimationPack> callback) {
  addItem(RES_ANIM_PACK, std::move(path), std::move(key), std::move(callback));
}

void ResLoadingGroup::loadBinary(std::string path, std::string key,
                                 ItemCallback<SharedBytes> callback) {
  addItem(RES_DATA_INPUT, std::move(path), std::move(key), std::move(callback));
}

void ResLoadingGroup::loadSound(std::string path, std::string key,
                                ItemCallback<SoundData> callback) {
  addItem(RES_SOUND, std::move(path), std::move(key), std::move(callback));
}

void ResLoadingGroup::loadPexPartical(const std::string& path, const std::string& key,
                                      const ItemCallback<Object>& callback) {
  addItem(RES_PARTICLE, path, key, callback);
  addItem(RES_IMAGE, path + kPexTextureSuffix, pexTextureKey(key), callback);
}

void ResLoadingGroup::start(CompleteCallback onComplete) {
  if (std::exchange(isStarted_, true)) throw Error("A loading group is started twice");
  // Callbacks for cached items run inside this call and may drop the caller's last reference to
  // the group.
  const Ref<ResLoadingGroup> self = this;
  // Must be in place before anything is requested, since cached items can complete the group
  // within `startGroup`.
  onComplete_ = std::move(onComplete);
  if (items_.empty()) {
    completeIfAllArrived();
  } else if (const auto manager = manager_.lock()) {
    manager->startGroup(self);
  }
}

Ref<Image> ResLoadingGroup::getImage(const std::string& key) const {
  return refCast<Image>(result(key));
}

Ref<AnimationPack> ResLoadingGroup::getAnimationPack(const std::string& key) const {
  return refCast<AnimationPack>(result(key));
}

Ref<SharedBytes> ResLoadingGroup::getDataInput(const std::string& key) const {
  return refCast<SharedBytes>(result(key));
}

Ref<ParticleSystem> ResLoadingGroup::getPartical(const std::string& key) const {
  const auto definition = refCast<ParticleDefinition>(result(key));
  const auto image = getImage(pexTextureKey(key));
  // Either half may be missing, because it is still on its way or because it failed alone.
  if (!definition || !image) return nullptr;
  return make<ParticleSystem>(definition->config, image->texture());
}

void ResLoadingGroup::notifyItemComplete(std::size_t index, const Ref<Object>& resRef) {
  // Disposal empties `items_`, so `at` would throw for a late answer.
  if (isDisposed()) return;
  ResGroupItem& item = items_.at(index);
  item.completed = true;
  // Stored before the callback runs, so that the callback can already read the result by key.
  results_.insert_or_assign(item.key, resRef);
  // Taken out of the item first: the callback runs once, and stays intact if it disposes the group
  // and so clears `items_`.
  if (const auto announce = std::exchange(item.announce, {})) announce(resRef);
  completeIfAllArrived();
}

void ResLoadingGroup::notifyItemFailed(std::size_t index) {
  if (isDisposed()) return;
  ResGroupItem& item = items_.at(index);
  // A result that has arrived stands; a later failure doesn't touch it.
  if (item.completed) return;
  item.completed = true;
  item.failed = true;
  item.announce = {};
  completeIfAllArrived();
}

std::vector<std::string> ResLoadingGroup::failedKeys() const {
  std::vector<std::string> keys;
  for (const ResGroupItem& item : items_) {
    if (item.failed) keys.push_back(item.key);
  }
  return keys;
}

void ResLoadingGroup::onDispose() {
  onComplete_.reset();
  items_.clear();
  results_.clear();
  Object::onDispose();
}

Ref<Object> ResLoadingGroup::result(const std::string& key) const {
  const auto found = results_.find(key);
  return found == results_.end() ? nullptr : found->second;
}

void ResLoadingGroup::completeIfAllArrived() {
  // `onComplete_` is emptied before the call, so it runs once even if the callback leads back
  // here. An empty list counts as complete, which `start` relies on.
  if (std::ranges::all_of(items_, &ResGroupItem::completed)) std::exchange(onComplete_, {})(this);
}

}  // namespace pelor
