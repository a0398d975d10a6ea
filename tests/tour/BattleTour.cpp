#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::test {
namespace {

using namespace Enums;

/// Moments of real fights of the veteran's band against the sandbox: the cover while a fight is
/// set up, the melee, and the button to the next wave with the loot of the first.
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
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
