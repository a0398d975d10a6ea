#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

/// A pop-up of one panel, beside which a second pane slides out: the pop-up moves left by half its
/// width while the pane, starting faint behind it, moves out to its right edge and fades in, so
/// that the two stand side by side where the panel stood. Closing slides them back together.
///
/// The pop-up reports the panel's size; the pane lies beyond it.
class SidePanePopUp : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double OpeningSeconds = 0.3;
  static constexpr double ClosingSeconds = 0.1;

  using ScaleDisplayObjectAnimatable::ScaleDisplayObjectAnimatable;

  /// Absent while no pane is open.
  const Ref<DisplayObject>& sidePane() const { return side_; }
  /// Whether the pane is moving.
  bool isSliding() const { return sliding_; }
  /// Whether the pane is sliding back, to be disposed.
  bool isClosingSidePane() const { return closing_; }

 protected:
  /// Puts the pane behind the panel and slides the pair apart: at once, or when the grow-in has
  /// ended. A pane that was open is disposed first.
  void openSidePane(Ref<DisplayObject> pane);
  /// Slides the pane back behind the panel, disposes it, and then calls `done`. While it slides
  /// back, a second call does nothing: the first one's `done` runs.
  void closeSidePane(Callback<void()> done = {});
  /// Disposes the pane where it stands.
  void dropSidePane();

  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  void slideOut();
  void slidOut();
  void slidBack(Callback<void()> done);

  Ref<DisplayObject> side_;
  bool waitsForOpening_ = false;
  bool sliding_ = false;
  bool isOut_ = false;
  bool closing_ = false;
  double homeX_ = 0;
};

}  // namespace pelor
