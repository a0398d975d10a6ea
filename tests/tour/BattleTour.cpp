#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::test {
namespace {

using namespace Enums;

/// Moments of real fights of the veteran's band against the sandbox: the cover while a fight is
/// set up, the melee, the button to the next wave with the loot of the first, and an ultimate.
class BattleTour : public testing::TestWithParam<int>, public Journey {
 protected:
  BattleTour() : Journey(GetParam()) {}

  static Ref<CombatScene> scene() {
    const auto director = Global::sceneMgr();
    return director ? refCast<CombatScene>(director->combatScene()) : nullptr;
  }

  void ask(int kind, int level = 0, Value arg = {}) {
    const auto entry = make<EnterCombatBase>(kind, level, std::move(arg));
    Global::sceneMgr()->get_combat(entry);
  }

  bool isFighting() const {
    const auto simulator = Global::localCombatMgr();
    return simulator && simulator->isCombating() && !CombatLoading::loading();
  }

  void picture(std::string_view name) { saveTourPicture(stage, name); }
};

TEST_P(BattleTour, MomentsOfAnArenaFight) {
  enterAsVeteran();
  ask(SceneType_Arena, 0, 3);
  waitUntil([] { return CombatLoading::loading() != nullptr && scene() != nullptr; });
  picture("battle-cover");
  waitUntil([&] { return isFighting(); });
  wait(4);
  picture("battle-melee");
}

TEST_P(BattleTour, TheWayToTheNextWave) {
  enterAsVeteran();
  Global::vornCombatMgr()->AddSpeed(5);
  ask(SceneType_Dungeon, sandbox::firstCampaignLevel());
  waitUntil([] {
    const auto battle = scene();
    return battle && battle->passButton() && battle->passButton()->parent() == battle;
  });
  wait(0.6);
  picture("battle-next-wave");
  // The scroll to the second wave, early and as it ends, while the band walks after it.
  scene()->passButton()->dispatch(Event::Triggered);
  wait(1.2);
  picture("battle-advance");
  wait(3);
  picture("battle-advance-end");
}

// A hero of the band looses its ultimate in the fen, the second chapter's ground.
TEST_P(BattleTour, AnUltimateInTheFen) {
  enterAsVeteran();
  ask(SceneType_Dungeon, 9);
  Ref<ui::combat::PlayerSpellIcon> armed;
  waitUntil([&] {
    const auto battle = scene();
    const auto& overlay = battle ? battle->uiLayer() : nullptr;
    if (!overlay || overlay->numChildren() == 0) return false;
    // The band fills its rage over the first waves: on to the next each time.
    if (battle->passButton() && battle->passButton()->parent() == battle)
      battle->passButton()->dispatch(Event::Triggered);
    const auto hud = refCast<ui::combat::CombatUILayer>(overlay->childAt(0));
    for (const auto& button : hud->spellPane()->buttons()) {
      if (button->isArmed()) armed = button;
    }
    return armed != nullptr;
  });
  stage.tap(armed->globalBounds().center());
  waitUntil([&] { return armed->ud()->mp() < armed->ud()->maxMp; });
  wait(0.5);
  picture("battle-ultimate");
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
