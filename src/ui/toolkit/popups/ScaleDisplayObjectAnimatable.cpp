/*
 * Runs a pop-up through opening, rest and closing with tweens of its scale and position. The first
 * entry to the stage leads to `startOpen`, and `remove` starts the shrinking, whose end takes the
 * pop-up off the stack and disposes it.
 */
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double openingSeconds = 0.2;
constexpr double closingSeconds = 0.1;

}  // namespace

void ScaleDisplayObjectAnimatable::onAddedToStage() {
  SpritePane::onAddedToStage();
  if (std::exchange(opensOnStage_, false)) addToStageHandler();
}

void ScaleDisplayObjectAnimatable::startOpen() {
  // Assets may arrive after the closing has begun, and an opening then would work against it.
  if (isClosing_) return;
  isRun_ = true;
  // The position is the top left corner, so it has to move as the scale grows: a pop-up 400 wide
  // on an area 1000 wide goes from x 500 to 300.
  setPosition(centeredOnScreen(0, 0));
  setScale(0);
  const Point target = centeredOnScreen(width(), height());
  juggler()
      .tween(this, openingSeconds)
      .transition(Transition::EaseOutBack)
      .scaleTo(1)
      .moveTo(target.x, target.y)
      .onComplete({this, &ScaleDisplayObjectAnimatable::addToStageCompleteHandler});
}

Ref<DisplayObject> ScaleDisplayObjectAnimatable::hitTest(Point local) {
  if (auto hit = SpritePane::hitTest(local)) return hit;
  if (!closesOnOverlayTap() || !visible() || !touchable()) return nullptr;
  const bool within = local.x >= 0 && local.y >= 0 && local.x < width() && local.y < height();
  return within ? this : nullptr;
}

void ScaleDisplayObjectAnimatable::remove() {
  if (std::exchange(isClosing_, true)) return;
  // It goes from now on, though it leaves the stage only as it has shrunk.
  CloseHold::holdTheTapWithin(*this);
  isRun_ = true;
  setTouchable(false);
  const Point center = centeredOnScreen(0, 0);
  // An opening still under way would pull against the closing, and its end would mark the pop-up
  // as no longer running.
  juggler().removeTweens(this);
  juggler()
      .tween(this, closingSeconds)
      .scaleTo(0)
      .moveTo(center.x, center.y)
      .onComplete({this, &ScaleDisplayObjectAnimatable::scaleOverhandler});
}

void ScaleDisplayObjectAnimatable::scaleOverhandler() {
  isRun_ = false;
  Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor
