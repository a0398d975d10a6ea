#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

/// The base of pop-ups that grow out of the screen's centre and shrink back into it. They place
/// themselves by the size that they report.
class ScaleDisplayObjectAnimatable : public SpritePane {
 public:
  /// One that is not animatable stays where it is put.
  ScaleDisplayObjectAnimatable(double width, double height, bool isAnimatable = true)
      : SpritePane(width, height), opensOnStage_(isAnimatable) {}

  /// True until the opening has ended, and again from the start of the closing.
  bool amIsRun() const { return isRun_; }
  bool isClosing() const { return isClosing_; }
  /// Whether a tap beside it closes it even where it is shown as a pop-up, and not as a tooltip.
  virtual bool closesOnOverlayTap() const { return false; }
  /// Of one that a tap beside it closes, a tap within its place that meets none of its controls is
  /// its own, whatever its background takes: only a tap on the dark beside it closes it.
  Ref<DisplayObject> hitTest(Point local) override;

  /// Shrinks away, takes no more touches meanwhile, and is then disposed. Harmless to repeat.
  virtual void remove();

 protected:
  /// Runs at the first entry to the stage, and starts the opening. A pop-up that builds itself
  /// here calls this last; one that waits for assets calls `startOpen` when it has them.
  virtual void addToStageHandler() { startOpen(); }
  virtual void startOpen();
  /// The opening has ended.
  virtual void addToStageCompleteHandler() { isRun_ = false; }
  /// The closing has ended.
  virtual void scaleOverhandler();

  void onAddedToStage() override;

 private:
  bool opensOnStage_;
  bool isRun_ = true;
  bool isClosing_ = false;
};

}  // namespace pelor
