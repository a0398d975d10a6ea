#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/res/ResType.h"
#include "assets/storage/provider/SharedBytes.h"
#include "engine/base/Callback.h"

namespace pelor {

class AnimationPack;
class Image;
class ParticleSystem;
class ResManager;
class SoundData;

/// One request of a group.
struct ResGroupItem {
  std::string path;
  std::string key;
  ResType type;
  /// Hands the result to the item's callback, if that is still live.
  std::function<void(const Ref<Object>&)> announce;
  bool completed = false;
  /// It has completed without a result.
  bool failed = false;
};

/// A batch of requests that is filled, started once and then read by key:
///
///     auto group = Res::createGroup();
///     group->loadAnimPack("role/combat/knight", "body");
///     group->start({this, [this](const Ref<ResLoadingGroup>& loaded) { ... }});
///
/// Pending requests keep the group alive. Callbacks for cached resources run inside `start`. An
/// item whose resource is missing or broken fails: its fault is traced, its callback never runs and
/// its key holds nothing. The group completes all the same, once every item has arrived or failed.
class ResLoadingGroup : public Object {
 public:
  template <class Result>
  using ItemCallback = Callback<void(const Ref<Result>&)>;
  /// May also take no argument.
  using CompleteCallback = Callback<void(const Ref<ResLoadingGroup>&)>;

  /// Use `Res::createGroup`.
  explicit ResLoadingGroup(const Ref<ResManager>& manager);

  // Nothing is requested before `start`; after it, these throw.
  void loadImage(std::string path, std::string key, ItemCallback<Image> callback = {});
  void loadATF(std::string path, std::string key, ItemCallback<Image> callback = {});
  void loadAnimPack(std::string path, std::string key, ItemCallback<AnimationPack> callback = {});
  void loadBinary(std::string path, std::string key, ItemCallback<SharedBytes> callback = {});
  void loadSound(std::string path, std::string key, ItemCallback<SoundData> callback = {});
  /// Adds two items, the definition and its image, so `callback` runs twice.
  void loadPexPartical(const std::string& path, const std::string& key,
                       const ItemCallback<Object>& callback = {});

  /// `onComplete` runs once every item has arrived or failed, after the last item's own callback;
  /// at once for a group without items. Throws for a refused path (see `Res`): the items behind
  /// that one are not requested, and the group never completes.
  void start(CompleteCallback onComplete = {});
  /// Forgets `onComplete`. Results still arrive, and the items' callbacks still run.
  void cancel() { onComplete_.reset(); }

  const std::vector<ResGroupItem>& items() const { return items_; }
  /// The keys of the items that failed, in the order of adding.
  std::vector<std::string> failedKeys() const;

  // Empty while there is no such result under the key.
  Ref<Image> getImage(const std::string& key) const;
  Ref<AnimationPack> getAnimationPack(const std::string& key) const;
  Ref<SharedBytes> getDataInput(const std::string& key) const;
  /// A new system at each call. It has yet to be started and added to a juggler.
  Ref<ParticleSystem> getPartical(const std::string& key) const;

  /// For the cache: the instance for the item at `index` has arrived.
  void notifyItemComplete(std::size_t index, const Ref<Object>& resRef);
  /// For the cache: the item at `index` will never arrive, and its fault has been traced.
  void notifyItemFailed(std::size_t index);

 protected:
  void onDispose() override;

 private:
  template <class Result>
  void addItem(ResType type, std::string path, std::string key, ItemCallback<Result> callback);
  Ref<Object> result(const std::string& key) const;
  void completeIfAllArrived();

  Weak<ResManager> manager_;
  std::vector<ResGroupItem> items_;
  std::map<std::string, Ref<Object>> results_;
  CompleteCallback onComplete_;
  bool isStarted_ = false;
};

}  // namespace pelor
