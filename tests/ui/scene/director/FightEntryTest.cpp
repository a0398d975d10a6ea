/*
 * Asks the director for fights of many kinds and checks what goes to the server and what comes
 * back to the asking screen. A request carries a kind, a level and an argument; the director
 * either refuses it at once or sends a message, which the test takes from the fake server and
 * answers. Result codes arrive through the start callback and gather in a list that all requests
 * of a test share. A reply that grants a fight can still fail at set-up, and then no fight, scene
 * or pass id may be left behind.
 */
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/Player.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/Finder.h"
#include "tests/ui/scene/director/FightFixture.h"
#include "tools/protocol/Requests.h"
#include "ui/scene/combat/EnterCombatBase.h"

namespace pelor::test {
namespace {

using namespace Enums;
using testing::ElementsAre;
using testing::IsEmpty;

class FightEntry : public FightFixture {
 protected:
  // Level 101 costs 6 power and the player has 5, one too few, so a check of power is bound to
  // refuse it.
  FightEntry() {
    sheets.add<SheetDungeonLevelData>({{.ID = 101, .DungeonId = 1, .CostPower = 6}});
    player()->Power = 5;
  }

  // The callback is tied to an object that the fixture holds for the whole test, so late replies
  // are still recorded. Codes are appended in order and never cleared: two refusals in one test
  // read as -2, -77.
  Ref<EnterCombatBase> request(int kind, int level = 0, Value arg = {}) {
    const auto entry = make<EnterCombatBase>(kind, level, std::move(arg));
    entry->setStartCombatCallback({owner, [this](int result) { results.push_back(result); }});
    return entry;
  }

  Ref<Object> owner = make<Object>();
  std::vector<int> results;
};

TEST_F(FightEntry, TooLittlePowerForANormalLevelRefusesWithoutAsking) {
  director->get_combat(request(SceneType_Dungeon, 101));
  // Flushed before the list is read, so that an empty list means no request was made and not that
  // one is still waiting.
  server.flush();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(results, ElementsAre(1));

  // An elite level has no such check here.
  director->get_combat(request(SceneType_Elite, 101));
  EXPECT_EQ(server.take<request::RequestLocalDungeonCombat>().levelId, 101);
}

TEST_F(FightEntry, TheArenaWithoutTriesAndWithoutATicketRefusesWithAToast) {
  // No tries are left and the test gives the player no ticket. One try, set further down, is
  // enough to let the same request through.
  player()->ArenaCombatTime = 0;
  director->get_combat(request(SceneType_Arena, 0, 4));
  settle();
  server.flush();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(results, ElementsAre(1));
  EXPECT_TRUE(shows(Lang::ChallengeTimesOut()));

  player()->ArenaCombatTime = 1;
  director->get_combat(request(SceneType_Arena, 0, 4));
  EXPECT_EQ(server.take<request::RequestArenaCombat>().rank, 4);
}

TEST_F(FightEntry, EachKindSendsItsOwnRequest) {
  // The name the director must hold after the request. Where it ends in a number, that can come
  // from the level (E101), from the argument (竞技场2) or from neither (大战场0, asked with 101 and 2).
  struct Case {
    int kind;
    std::string request;
    std::string tdName;
  };
  // The order matters, as one director serves all rows: ArenaVideo expects an empty name right
  // after Arena has set 竞技场2, so a name left over from the row before would fail.
  const std::vector<Case> cases = {
      {SceneType_Elite, "RequestLocalDungeonCombat", "E101"},
      {SceneType_Exp, "RequestDailyDifficultyActivityCombat", "试炼之地2"},
      {SceneType_IceDragon, "RequestDailyDifficultyActivityCombat", "寒冰巨龙2"},
      {SceneType_BurningExpedition, "RequestExpeditionCombat", "大战场0"},
      {SceneType_Arena, "RequestArenaCombat", "竞技场2"},
      {SceneType_ArenaVideo, "RequestArenaCombatVideo", ""},
      {SceneType_Ladderteam, "RequestLadderCombat", ""},
      {SceneType_Guild, "RegisterGuildLevel", "公会副本Lv2"},
      {SceneType_LadderVideo, "RequestLadderCombatVideo", ""},
      {SceneType_Mineral, "RequestOccupyMineralCombat", "E101"},
      {SceneType_BlockMineral, "RequestBlockMineralCombat", "E101"},
      {SceneType_RevoltMineral, "RequestRevoltMineralCombat", "E101"},
      {SceneType_Canyon, "RequestCanyonCombat", "宝藏地图"},
      {SceneType_TimeLife, "RequestTimeRiftCombat", "时间裂痕0"},
      {SceneType_Drama, "RequestLocalOpeningDramaCombat", ""},
      {SceneType_WorldBoss, "RequestLocalDungeonCombat", ""},
  };
  // Without a try the Arena row would be refused before it sends anything.
  player()->ArenaCombatTime = 1;
  for (const Case& c : cases) {
    server.flush();
    // The list keeps the requests of earlier rows, so each row must add exactly one to the count
    // and is compared with the last entry.
    const std::size_t before = server.requests().size();
    director->get_combat(request(c.kind, 101, 2));
    server.flush();
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), before + 1) << c.kind;
    EXPECT_EQ(sent.back(), c.request) << c.kind;
    EXPECT_EQ(director->tdName, c.tdName) << c.kind;
  }
}

TEST_F(FightEntry, ADailyFightNamesItsActivityAndDifficulty) {
  // The difficulty comes from the argument, 3, while the activity comes from the kind alone.
  director->enterSceneLayer(request(SceneType_DeathLord, 301, 3));
  const auto sent = server.take<request::RequestDailyDifficultyActivityCombat>();
  EXPECT_EQ(sent.activityType, 9);
  EXPECT_EQ(sent.difficulty, 3);

  // Each daily kind names its own activity, in the numbers that the server knows them by.
  const std::vector<std::pair<int, int>> activities = {
      {SceneType_Exp, 1},          {SceneType_Money, 2},          {SceneType_MagicImmune, 3},
      {SceneType_PhysicImmune, 4}, {SceneType_Alliance, 5},       {SceneType_Horde, 6},
      {SceneType_DeathLord, 9},    {SceneType_AbyssalBeasts, 10}, {SceneType_IceDragon, 11},
  };
  // No reply is given, so a request still unanswered must not hold back the next one. The activity
  // numbers jump from 6 to 9 and cannot be had by counting the kinds.
  for (const auto& [kind, activity] : activities) {
    director->enterSceneLayer(request(kind, 301, 2));
    EXPECT_EQ(server.take<request::RequestDailyDifficultyActivityCombat>().activityType, activity)
        << kind;
  }
}

TEST_F(FightEntry, ARefusalReachesTheScreenAndLeavesTheDirectorAsItWas) {
  // Read before the request, because a refusal must restore whatever kind the director had.
  const int kindBefore = director->sceneType();
  director->get_combat(request(SceneType_TimeLife, 0, 1));
  server.take<request::RequestTimeRiftCombat>().reply(3, {}, {});
  EXPECT_THAT(results, ElementsAre(3));
  EXPECT_EQ(director->sceneType(), kindBefore);
  EXPECT_FALSE(Global::localCombatMgr());
}

TEST_F(FightEntry, ARefusedExpeditionShowsTheTextOfItsCodeIfThereIsOne) {
  director->get_combat(request(SceneType_BurningExpedition));
  server.take<request::RequestExpeditionCombat>().reply(-2, {}, {});
  settle();
  EXPECT_TRUE(shows(Lang::RequestExpeditionCombat_2()));
  EXPECT_THAT(results, ElementsAre(-2));

  director->get_combat(request(SceneType_BurningExpedition));
  // This code has no text of its own, yet the screen must still be told of it.
  server.take<request::RequestExpeditionCombat>().reply(-77, {}, {});
  EXPECT_THAT(results, ElementsAre(-2, -77));
}

TEST_F(FightEntry, AFightThatCannotBeSetUpGoesBackWhereItWasAskedFor) {
  player()->ArenaCombatTime = 1;
  director->get_combat(request(SceneType_Arena, 0, 4));
  RecordList<CombatRoleDB> tooMany;
  // The server grants this fight with code 0; it is the roster of six that makes the set-up fail.
  for (int i = 0; i < 6; ++i) tooMany.push_back(make<CombatRoleDB>());
  // Made before the reply, so that it catches the window events of the way back.
  EventLog windowEvents{windows(), {GameEvent::WINDOW_OPEN, GameEvent::WINDOW_CLOSE}};
  {
    // The braces limit the expected fault to the reply; the same fault later in the test would not
    // be covered.
    ExpectedFaults faults("cannot be set up");
    server.take<request::RequestArenaCombat>().reply(0, 7, tooMany, {});
  }
  EXPECT_FALSE(Global::localCombatMgr());
  EXPECT_FALSE(director->combatScene());
  EXPECT_EQ(director->CombatPassId(), 0);
  // Without a window that led here, the way back is the hall.
  EXPECT_THAT(windowEvents.take(), ElementsAre("window_Close"));
}

// A granted fight whose roster names none of the player's heroes (a reply cut short, say) would
// only wait for its time to run out, and the arena and the canyon have no pause to leave by.
TEST_F(FightEntry, AFightWithNoneOfThePlayersHeroesIsNotStarted) {
  constexpr int canyonLevel = 45002;
  sheets.add<SheetDungeonLevelData>({{.ID = canyonLevel, .DungeonId = 1}});
  player()->ArenaCombatTime = 1;
  // Each grant is a function because its request can be taken only after get_combat has sent it.
  // Both grant with code 0 and an empty roster.
  const std::vector<std::pair<int, std::function<void()>>> grants{
      {SceneType_Arena, [&] { server.take<request::RequestArenaCombat>().reply(0, 7, {}, {}); }},
      {SceneType_Canyon, [&] { server.take<request::RequestCanyonCombat>().reply(0, {}); }},
  };
  for (const auto& [kind, grant] : grants) {
    SCOPED_TRACE(kind);
    // The canyon takes its level from the argument, so it needs the sheet row added above; for the
    // arena the 4 is a rank.
    director->get_combat(request(kind, 0, kind == SceneType_Canyon ? Value(canyonLevel) : 4));
    {
      ExpectedFaults faults("none of the player's heroes");
      grant();
    }
    EXPECT_FALSE(Global::localCombatMgr());
    EXPECT_FALSE(director->combatScene());
    EXPECT_EQ(director->CombatPassId(), 0);
  }
}

}  // namespace
}  // namespace pelor::test
