#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaMessageDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "ui/combatend/DamageDetailCell.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"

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
  void waitForEnd(std::string_view text) {
    for (int second = 0; second < 300 && !shows(text); ++second) wait(1);
    waitFor(text);
  }

  void fight(int kind, int level, Value arg = {}) {
    Global::sceneMgr()->get_combat(make<EnterCombatBase>(kind, level, std::move(arg)));
    waitUntil([&] { return Global::sceneMgr()->sceneType() == kind; });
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
  fight(Enums::SceneType_Arena, 0, 1);
  waitForEnd("Damage statistics");
  wait(1);
  if (shows("The reward comes by mail.")) tap("OK");
  const Figures fought = statistics();
  ASSERT_FALSE(fought.damages.empty());
  tap(shows("Return") ? "Return" : "OK");
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; });

  const auto& log = Global::dataMgr()->ArenaMsgs();
  const auto newest =
      std::ranges::max_element(log, {}, [](const auto& line) { return line->Time.value(); });
  ASSERT_NE(newest, log.end());
  fight(Enums::SceneType_ArenaVideo, 0, (*newest)->VideoId.value());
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
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; });
}

}  // namespace
}  // namespace pelor::test
