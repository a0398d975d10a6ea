#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class ImageNumbers;
}

namespace pelor::ui::hall {

/// A picture button of the hall with a countdown beneath it, for a shop or event that ends. It
/// builds itself when it reaches the stage, and announces `GameEvent::REMOVE_FROM_PARENT` once its
/// time is up; its owner then disposes it.
class ActivityTimeCtlButton : public Sprite {
 public:
  /// The picture is "hall/" followed by `iconId`. The window says whose end is counted down: the
  /// black market, the gold group or the discount shop.
  ActivityTimeCtlButton(int windowId, int iconId) : windowId_(windowId), iconId_(iconId) {}

  int windowId() const { return windowId_; }
  /// What the countdown shows: "2d", "5h" or "59:59".
  const std::string& timeText() const;

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  double endTime() const;
  void onFrame();

  int windowId_;
  int iconId_;
  Ref<ImageNumbers> timeTxt_;
  bool isBuilt_ = false;
};

}  // namespace pelor::ui::hall
