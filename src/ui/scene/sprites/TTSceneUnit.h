#pragma once

#include "ui/scene/sprites/SceneUnit.h"

namespace pelor {

/// The figure of a totem that a spell places: each time its pack has loaded, it plays the pack's
/// clip "mc_start" once before its bar and its ordinary clips. A pack without that clip leaves the
/// totem without clip and bar.
class TTSceneUnit : public SceneUnit {
 public:
  using SceneUnit::SceneUnit;

  /// Empty outside the start.
  const Ref<MovieClip>& startClip() const { return startClip_; }

 protected:
  void mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) override;
  void onDispose() override;

 private:
  void startEnded(const Ref<ResLoadingGroup>& group, bool reload);

  Ref<MovieClip> startClip_;
};

}  // namespace pelor
