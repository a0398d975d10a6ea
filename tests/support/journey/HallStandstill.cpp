#include "tests/support/journey/HallStandstill.h"

#include "engine/base/Error.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "game/data/Global.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {
namespace {

/// The walkers' clock, which starts their strolls; it runs on the stage's juggler.
Ref<Animatable> walkersOf(const ui::hall::HallScene& hall) {
  const auto bots = hall.bots();
  return bots ? Ref<Animatable>(bots->controller()) : nullptr;
}

}  // namespace

HallStandstill::HallStandstill() {
  const auto scenes = Global::sceneMgr();
  const auto hall = scenes ? refCast<ui::hall::HallScene>(scenes->combatScene()) : nullptr;
  if (!hall) throw Error("there is no town to hold");
  hall_ = hall;
  // The scene advances its units, their names and its own clips from the stage's juggler.
  const Ref<Animatable> scene = hall;
  sceneWasRunning_ = juggler().contains(scene);
  juggler().remove(scene);
  walkersWereRunning_ = juggler().contains(walkersOf(*hall));
  if (const auto bots = hall->bots()) bots->pause();
}

HallStandstill::~HallStandstill() {
  const auto hall = hall_.lock();
  if (!hall || hall->isDisposed() || !Stage::hasCurrent()) return;
  if (sceneWasRunning_) juggler().add(Ref<Animatable>(hall));
  if (const auto bots = hall->bots(); bots && walkersWereRunning_) bots->resume();
}

}  // namespace pelor::test
