#include "ui/scene/battle/CombatLoading.h"

#include "engine/display/Stage.h"
#include "game/data/GameEvent.h"
#include "ui/scene/battle/GuildAnimationOpen.h"
#include "ui/scene/battle/LoadingPane.h"

namespace pelor {

Ref<DisplayObject> CombatLoading::add(int type, double arg) {
  if (Loading) return Loading;
  _CompleteState = 2;
  Ref<DisplayObject> cover;
  if (type == kGuild || type == kGuildClosing) {
    cover = make<GuildAnimationOpen>(arg, type == kGuildClosing);
  } else {
    cover = make<LoadingPane>();
  }
  Loading = cover;
  Stage::current().addChild(cover);
  return cover;
}

void CombatLoading::remove() {
  if (const auto cover = std::exchange(Loading, nullptr)) cover->dispose();
}

void CombatLoading::delayCellHander() {
  countDown();
}

void CombatLoading::bgComplete() {
  countDown();
}

void CombatLoading::countDown() {
  if (--_CompleteState <= 0 && Loading) Loading->dispatch(GameEvent::FlashScreen);
}

void CombatLoading::forget(const DisplayObject* cover) {
  if (Loading.get() == cover) Loading.reset();
}

}  // namespace pelor
