#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/records/ArenaMessageDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "ui/combatend/DamageDetailCell.h"
#include "ui/formation/FormationLayer.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaLogCell.h"
#include "ui/pvp/ArenaPlayerPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/toolkit/buttons/GameButton.h"

namespace pelor::test {
namespace {

/// What the damage statistics of a fight show, row by row: the damage and the damage a second.
struct Figures {
  std::vector<int> damages;
  std::vector<double> perSecond;
  double time = 0;
};

/// The figures that one fight shows wherever it is shown.
class FightFigures : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  void waitForEnd(std::string_view text) {
    for (int second = 0; second < 300 && !shows(text); ++second) wait(1);
    waitFor(text);
  }

  /// The arena once it shows its three rivals: after it opens, and after a fight or a replay.
  Ref<ui::pvp::ArenaLayer> arena() {
    waitUntil([&] {
      const auto arena = shown<ui::pvp::ArenaLayer>();
      return arena && arena->cards().size() == 3;
    });
    wait(0.5);
    return shown<ui::pvp::ArenaLayer>();
  }

  /// The town's arena button, then the hall's arena picture.
  Ref<ui::pvp::ArenaLayer> openArena() {
    wait(0.5);
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
    tapPicture("images/arena");
    return arena();
  }

  /// Opens the statistics from the screen at the fight's end and reads the attackers' rows.
  Figures statistics() {
    tap("Damage statistics");
    waitFor("Attackers' damage");
    Figures figures;
    figures.time = Global::combatMgr()->damageValueBase()->combatTimes;
    for (const auto& row : findAll<ui::combatend::DamageDetailCell>(stage.get())) {
      if (!row->data()) continue;
      figures.damages.push_back(row->data()->damages);
      figures.perSecond.push_back(row->perSecond());
    }
    tapPicture("images/quit");
    return figures;
  }
};

// An arena fight and its replay are the same fight, fought again by the same simulator: their
// statistics tell the same damage a second, whatever the loading cover and the walk onto the
// field took before each, and however many ultimates each showed while the view stood still.
TEST_F(FightFigures, AnArenaFightAndItsReplayShowTheSameDamageASecond) {
  enterAsVeteran();
  // A challenge of the first rival with the saved line-up, tapped from the town.
  tap(openArena()->cards().front()->challengeButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  tapPicture("combatui/start_combat");
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Arena; });
  waitForEnd("Damage statistics");
  wait(1);
  if (shows("The reward comes by mail.")) tap("OK");
  const Figures fought = statistics();
  ASSERT_FALSE(fought.damages.empty());
  tap(shows("Return") ? "Return" : "OK");

  // Its replay, from the newest line of the fight log.
  tap(arena()->logButton());
  waitFor("Fight log");
  const auto rows = findAll<ui::pvp::ArenaLogCell>(stage.get());
  const auto newest = std::ranges::max_element(
      rows, {}, [](const auto& row) { return row->item() ? row->item()->Time.value() : 0; });
  ASSERT_NE(newest, rows.end());
  tap((*newest)->watchButton());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_ArenaVideo; });
  waitForEnd("Watch again");
  const Figures replayed = statistics();
  EXPECT_EQ(replayed.damages, fought.damages);
  EXPECT_EQ(replayed.perSecond, fought.perSecond);
  EXPECT_DOUBLE_EQ(replayed.time, fought.time);
  tap("Watch again");
  waitUntil([&] { return !shows("Watch again"); });
  waitForEnd("Watch again");
  const Figures again = statistics();
  EXPECT_EQ(again.perSecond, fought.perSecond) << "watched again";
  tap("Leave");
  arena();
}

}  // namespace
}  // namespace pelor::test
