/*
 * Slides and fades a page with one tween at a time and builds its content on first showing. While
 * `isRuning()` holds, new slides and page taps are ignored.
 */
#include "ui/toolkit/lists/MoveSprite.h"

#include <utility>
#include <vector>

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor {

void MoveSprite::updateState(double x, double alpha) {
  setX(x);
  setAlpha(alpha);
}

void MoveSprite::playAm(double targetX, double targetAlpha, double time) {
  if (isRuning()) return;
  slide_ = juggler()
               .tween(this, time)
               .xTo(targetX)
               .fadeTo(targetAlpha)
               .onComplete({this, &MoveSprite::slideEnded});
}

void MoveSprite::slideEnded() {
  // Cleared first, so that `moveOver` finds the slide already ended.
  slide_ = nullptr;
  // The callback may clear itself, or dispose this page.
  if (const auto call = moveOver) call(Ref<MoveSprite>(this));
}

void MoveSprite::pageTriggeredhandler() {
  if (isRuning()) return;
  if (pageHandler) pageHandler(nullptr);
}

void MoveSprite::removeElevent() {
  disposeChildren();
}

// Returns false if there was no group to fade: the page is then empty at once and `faded` is not
// called. With true, `faded` runs after 0.2 s, just before the group is disposed. `group` is
// captured by reference, so it must outlive the tween, and `faded` must not put a new group into
// it.
bool MoveSprite::removeAllButFading(Ref<Sprite>& group, Callback<void()> faded) {
  if (!group) {
    disposeChildren();
    return false;
  }
  // Disposing changes the list of children, hence the copy.
  for (const auto& child : std::vector(children())) {
    if (child != group) child->dispose();
  }
  juggler().tween(group, 0.2).fadeTo(0).onComplete({this, [&group, faded = std::move(faded)] {
                                                      if (faded) faded();
                                                      disposeAndReset(group);
                                                    }});
  return true;
}

Ref<Player> MoveSprite::player() {
  return Global::dataMgr()->player();
}

void MoveSprite::onAddedToStage() {
  SpritePane::onAddedToStage();
  // A page may be added to the stage again; the flag lets `init` run only the first time.
  if (std::exchange(isBuilt_, true)) return;
  init();
}

void MoveSprite::onDispose() {
  // The slide holds the page weakly, and is dropped with it.
  slide_ = nullptr;
  // Lets go of whatever the callbacks have captured.
  moveOver = nullptr;
  pageHandler = nullptr;
  amk = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor
