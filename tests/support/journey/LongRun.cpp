#include "tests/support/journey/LongRun.h"

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/SendMail.h"
#include "ui/toolkit/popups/ServerReconnection.h"

namespace pelor::test {
namespace {

using namespace Enums;

constexpr int fightKinds = 3;
constexpr double fightSeconds = 3;
constexpr double frameSeconds = 1.0 / 60;

bool isFighting() {
  const auto simulator = Global::localCombatMgr();
  return simulator && simulator->isCombating() && !CombatLoading::loading();
}

}  // namespace

void LongRun::round() {
  for (const int id : WindowWalk::openableWindows()) walk_.openAndClose(id);
  walk_.openAndCloseFormation();
  walk_.openAndClosePlayerCard();
  for (int turn = 0; turn < fightKinds; ++turn) fight(turn);
  reconnect();
}

void LongRun::play(const RunMix& mix) {
  const std::vector<int> ids = WindowWalk::openableWindows();
  int fights = 0;
  int reconnects = 0;
  for (int opening = 0; opening < mix.openings; ++opening) {
    walk_.openAndClose(ids[opening % ids.size()]);
    // Evenly: the n-th fight once n / fights of the openings are done.
    while (fights < mix.fights && (opening + 1) * mix.fights >= (fights + 1) * mix.openings)
      fight(fights++);
    while (reconnects < mix.reconnects &&
           (opening + 1) * mix.reconnects >= (reconnects + 1) * mix.openings) {
      reconnect();
      ++reconnects;
    }
  }
}

void LongRun::fight(int turn) {
  const Ref<EnterCombatBase> entries[fightKinds] = {
      make<EnterCombatBase>(SceneType_LadderVideo, 0, 1),
      make<EnterCombatBase>(SceneType_ArenaVideo, 0, 1),
      make<EnterCombatBase>(SceneType_Dungeon, sandbox::firstCampaignLevel(), Value()),
  };
  const auto director = Global::sceneMgr();
  director->get_combat(entries[turn % fightKinds]);
  journey_.waitUntil(isFighting);
  for (double spent = 0; spent < fightSeconds; spent += frameSeconds) {
    journey_.wait(frameSeconds);
    if (whileFighting) whileFighting();
  }
  director->RequestLeaveScene(-2);
  journey_.waitUntil([] {
    return Global::sceneMgr()->sceneType() == SceneType_City && !Global::localCombatMgr();
  });
  journey_.wait(0.5);
}

void LongRun::reconnect() {
  dropLinks_();
  journey_.waitUntil([&] { return !findAll<ServerReconnection>(journey_.stage.get()).empty(); });
  journey_.wait(0.5);
  // Every sixth time, the box comes with the support mail's topics above it, and its button reads
  // as support; the player closes the topics, and the button reconnects all the same.
  for (const auto& topics : findAll<SendMail>(journey_.stage.get()))
    journey_.tap(findAll<GameImageButton>(topics).at(0));
  journey_.tap(findAll<GameButton>(findAll<ServerReconnection>(journey_.stage.get()).at(0)).at(0));
  journey_.waitForGame();
}

}  // namespace pelor::test
