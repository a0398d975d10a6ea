#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class DelayedCall;
class MovieClip;
class ResLoadingGroup;

/// The plain cover of a fight being set up: opaque black, with a loading clip in its lower right
/// corner. It fades out in 0.5 s once `CombatLoading` says both signals are in.
class LoadingPane : public Sprite {
 public:
  double width() const override;
  double height() const override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void loaded(const Ref<ResLoadingGroup>& group);
  void flashScreen();
  void exitDone();

  Ref<ResLoadingGroup> group_;
  Ref<MovieClip> clip_;
  Ref<DelayedCall> minimumTime_;
  bool isLeaving_ = false;
};

}  // namespace pelor
