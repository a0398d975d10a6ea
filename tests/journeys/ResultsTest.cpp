#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaMessageDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/combatend/CombatEndLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {
namespace {

/// The veteran's fights, watched to their end and left through the result screens' buttons.
class Results : public testing::Test, public Journey {
 protected:
  /// Fights last longer than a plain wait.
  void waitForEnd(std::string_view text) {
    for (int second = 0; second < 300 && !shows(text); ++second) wait(1);
    waitFor(text);
  }

  /// As a screen that leads into the fight would ask for it.
  void fight(int kind, int level, Value arg = {}) {
    Global::sceneMgr()->get_combat(make<EnterCombatBase>(kind, level, std::move(arg)));
    waitUntil([&] { return Global::sceneMgr()->sceneType() == kind; });
  }

  bool isInHall() const { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; }
};

TEST_F(Results, AnArenaFightShowsTheDamageOfBothSides) {
  enterAsVeteran();
  fight(Enums::SceneType_Arena, 0, 1);
  waitForEnd("Damage statistics");
  // A win above the best rank yet tells of its reward over the result first.
  wait(1);
  if (shows("The reward comes by mail.")) tap("OK");
  const bool won = shows("Return");
  tap("Damage statistics");
  waitFor("Attackers' damage");
  tap("Defence");
  waitFor("Defenders' damage");
  tapPicture("images/quit");
  tap(won ? "Return" : "OK");
  waitUntil([&] { return isInHall(); });
}

TEST_F(Results, AnArenaFightWhoseResultTheServerWithholdsEndsOnItsOwnOutcome) {
  // How the server answers the report of the end, without the result that it should push.
  struct Answer {
    const char* what;
    int code;
    /// The result comes after all, once the fight has stopped waiting for it.
    bool comesLate = false;
  };
  Answer answer{};
  sandbox.game->onVisit = {sandbox.game, [&](sandbox::Visit& visit) {
                             visit.on<sandbox::request::LocalCombatEnd>(
                                 [&](sandbox::Visit&, const auto& end) { end.reply(answer.code); });
                           }};
  enterAsVeteran();
  for (const Answer each : {Answer{"refused", 1}, Answer{"answered", 0},
                            Answer{"answered, its result late", 0, true}}) {
    SCOPED_TRACE(each.what);
    answer = each;
    // Rested, with fights left.
    sandbox.game->act("arena.set", {"5", "0"});
    fight(Enums::SceneType_Arena, 0, 1);
    waitForEnd("Damage statistics");
    wait(1);
    const bool won = shows("Return");
    if (each.comesLate) {
      sandbox.game->visit().push().CombatEnd(won ? 1 : 2, {}, 0);
      wait(3);
    }
    EXPECT_EQ(findAll<ui::combatend::CombatEndLayer>(stage.get()).size(), 1u);
    tap(won ? "Return" : "OK");
    waitUntil([&] { return isInHall(); });
    EXPECT_FALSE(shows("Damage statistics"));
  }
}

TEST_F(Results, AReplayEndsOnItsPaneAndCanBeWatchedAgainAndLeft) {
  enterAsVeteran();
  // The newest line of the arena's log, as the player taps it.
  const auto& log = Global::dataMgr()->ArenaMsgs();
  ASSERT_FALSE(log.empty());
  fight(Enums::SceneType_ArenaVideo, 0, log.back()->VideoId.value());
  waitForEnd("Watch again");
  tap("Watch again");
  waitUntil([&] { return !shows("Watch again"); });
  waitForEnd("Watch again");
  tap("Leave");
  waitUntil([&] { return isInHall(); });
  EXPECT_FALSE(shows("Watch again"));
}

}  // namespace
}  // namespace pelor::test
