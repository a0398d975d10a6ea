/*
 * Keeps at most one cover on screen and holds its exit back until two reports have come in,
 * through `delayCellHander` and `bgComplete` in either order; the second one dispatches
 * `FlashScreen` on the cover.
 */
#include "ui/scene/battle/CombatLoading.h"

#include "engine/display/Stage.h"
#include "game/data/GameEvent.h"
#include "ui/scene/battle/GuildAnimationOpen.h"
#include "ui/scene/battle/LoadingPane.h"

namespace pelor {

Ref<DisplayObject> CombatLoading::add(int type, double arg) {
  if (const auto shown = Loading.lock()) return shown;
  _CompleteState = 2;
  Ref<DisplayObject> cover;
  if (type == kGuild || type == kGuildClosing) {
    cover = make<GuildAnimationOpen>(arg, type == kGuildClosing);
  } else {
    cover = make<LoadingPane>();
  }
  Loading = cover;
  if (const auto root = Root.lock()) {
    root->addChild(cover);
  } else {
    Stage::current().addChild(cover);
  }
  return cover;
}

void CombatLoading::setRoot(const Ref<Sprite>& root) {
  Root = root;
}

void CombatLoading::remove() {
  const auto cover = Loading.lock();
  // Cleared before the dispose, so that a `forget` made during it finds nothing left to clear.
  Loading.reset();
  if (cover) cover->dispose();
}

void CombatLoading::delayCellHander() {
  countDown();
}

void CombatLoading::bgComplete() {
  countDown();
}

void CombatLoading::countDown() {
  if (--_CompleteState > 0) return;
  if (const auto cover = Loading.lock()) cover->dispatch(GameEvent::FlashScreen);
}

void CombatLoading::forget(const DisplayObject* cover) {
  // The comparison keeps a cover that goes late from clearing the pointer to a newer one.
  if (Loading.lock().get() == cover) Loading.reset();
}

}  // namespace pelor
