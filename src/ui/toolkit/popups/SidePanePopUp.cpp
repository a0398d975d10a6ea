/*
 * Slides a second pane out from behind the pop-up and back by moving two things at once: the
 * pop-up itself and the pane, which is its child at index 0. openSidePane either starts the slide
 * or leaves that to addToStageCompleteHandler. Closing and disposal both end in dropSidePane,
 * which clears the flags of the motion.
 */
#include "ui/toolkit/popups/SidePanePopUp.h"

#include <cmath>

#include "engine/display/Juggler.h"
#include "ui/toolkit/windows/CloseHold.h"

namespace pelor {
namespace {

constexpr double faint = 0.2;

}  // namespace

void SidePanePopUp::openSidePane(Ref<DisplayObject> pane) {
  dropSidePane();
  side_ = std::move(pane);
  side_->setPosition(0, 0);
  side_->setAlpha(faint);
  addChildAt(side_, 0);
  if (amIsRun()) {
    waitsForOpening_ = true;
    return;
  }
  slideOut();
}

void SidePanePopUp::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  if (std::exchange(waitsForOpening_, false) && side_) slideOut();
}

void SidePanePopUp::slideOut() {
  homeX_ = x();
  sliding_ = true;
  // For a width of 345 the pop-up moves left by 172, cut to whole pixels, while the pane, placed
  // relative to the pop-up, goes to x 345.
  juggler().tween(this, OpeningSeconds).xTo(homeX_ - std::trunc(width() / 2));
  juggler()
      .tween(side_, OpeningSeconds)
      .xTo(width())
      .fadeTo(1)
      .onComplete({this, &SidePanePopUp::slidOut});
}

void SidePanePopUp::slidOut() {
  sliding_ = false;
  isOut_ = true;
}

void SidePanePopUp::closeSidePane(Callback<void()> done) {
  if (!side_) return done();
  if (closing_) return;
  // A pane slid back by a button of its own holds that spot: the panel comes back under it.
  CloseHold::holdTheTapWithin(*side_);
  waitsForOpening_ = false;
  // Still waiting for the grow-in: this pane has not moved and has no homeX_ to return to, so it
  // goes without a slide.
  if (!isOut_ && !sliding_) {
    dropSidePane();
    return done();
  }
  juggler().removeTweens(this);
  juggler().removeTweens(side_);
  sliding_ = true;
  closing_ = true;
  juggler().tween(this, ClosingSeconds).xTo(homeX_);
  juggler().tween(side_, ClosingSeconds).xTo(0).fadeTo(0).onComplete({this, [this, done] {
                                                                        slidBack(done);
                                                                      }});
}

void SidePanePopUp::slidBack(Callback<void()> done) {
  dropSidePane();
  done();
}

void SidePanePopUp::dropSidePane() {
  sliding_ = false;
  isOut_ = false;
  closing_ = false;
  if (side_) juggler().removeTweens(side_);
  disposeAndReset(side_);
}

void SidePanePopUp::onDispose() {
  dropSidePane();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor
