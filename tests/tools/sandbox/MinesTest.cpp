/*
 * Plays the mines as a client would: the tests send requests over the rpc, flush so that the
 * answers arrive, and compare the code (0 for success), the records shown and the words pushed
 * unasked. Nearly all of them start from a fresh Miner, whose changed, prompts, listsTold and told
 * gather what the server pushes; they pile up, so a test clears them just before the step it
 * measures. Time passes as a test advances the clock, which lets it stop a second before an event
 * and then step onto it. The townsfolk's moves are called directly, and a few tests reach into the
 * world's mineFields to settle beforehand who is the stronger.
 */
#include "tests/tools/sandbox/MinesTest.h"

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox {
namespace {

using namespace mining;

// Level 19 is refused both the own lists and an area's page, and level 20 is let in. Area 1 has
// seven mines, so its page 0 is full with five and its page 1 holds the last two.
TEST_F(MinesTest, TheMinesOpenAtTheirLevelAndShowAnAreaFiveAtATime) {
  Miner miner;
  miner.player().Level = 19;
  EXPECT_NE(miner.ask([&] { return miner.rpc->GetSelfMineralInfo(); }), 0);
  EXPECT_NE(miner.ask([&] { return miner.rpc->GetMineralInfoByIndex(1, 0); }), 0);
  miner.player().Level = 20;

  EXPECT_THAT(idsOf(miner.page(1, 0)), testing::ElementsAre(101, 102, 103, 104, 105));
  EXPECT_THAT(idsOf(miner.page(1, 1)), testing::ElementsAre(106, 107));
  // One page past the last, a page below zero and an area without mines: each is answered with an
  // error code, not with an empty page.
  for (const auto& [area, number] : {std::pair{1, 2}, {1, -1}, {2, 0}}) {
    EXPECT_NE(miner.ask([&] { return miner.rpc->GetMineralInfoByIndex(area, number); }), 0)
        << "area " << area << ", page " << number;
  }
  const auto first = miner.page(1, 0);
  EXPECT_EQ(first[0]->State, 1);
  EXPECT_EQ(first[0]->OccupationPlayer->PlayerInfo->Name, "Rowan") << "a townsperson";
  EXPECT_EQ(first[0]->OccupationPlayer->RoleInfo.size(), 5u);
  EXPECT_FALSE(first[0]->StealPlayer->PlayerInfo->Id.isEmpty()) << "robbed";
  EXPECT_EQ(first[1]->State, 0);
  EXPECT_TRUE(first[2]->StealPlayer->PlayerInfo->Id.isEmpty());

  int found = 0;
  // Starts at -1 because the expected page is 0: a callback that never ran can't pass for the
  // right answer.
  int onPage = -1;
  miner.rpc->SearchMineral(1).callback(miner.owner, [&](int, int id, int page, const Mines&) {
    found = id;
    onPage = page;
  });
  miner.flush();
  EXPECT_EQ(found, 102) << "the first free mine";
  EXPECT_EQ(onPage, 0);
  EXPECT_TRUE(miner.own().first.empty());
  EXPECT_TRUE(miner.unanswered.empty());
}

// Each case but the first breaks one condition of a claim, so a refusal points to that condition.
// A refused claim must leave no trace: the power stays as it was and no change of a mine is told.
TEST_F(MinesTest, AFreeMineIsTakenOnlyWithFiveFitHeroesAndItsPrice) {
  struct Case {
    const char* what;
    int mine;
    Team heroes;
    int area = 0;
    // Runs on the case's new Miner ahead of the claim, and does nothing unless the case sets it.
    // It returns void, which gtest's ASSERT macros need of the function they stand in.
    std::function<void(Miner&)> before = [](Miner&) {};
  };
  const Case cases[] = {
      {.what = "a free mine", .mine = 102, .heroes = team(101)},
      {.what = "an occupied mine", .mine = 101, .heroes = team(101)},
      {.what = "four heroes", .mine = 102, .heroes = {101, 102, 103, 104}},
      {.what = "a hero twice", .mine = 102, .heroes = {101, 101, 102, 103, 104}},
      {.what = "a hero that the player lacks", .mine = 102, .heroes = {101, 102, 103, 104, 999}},
      {.what = "heroes below the mine's level", .mine = 106, .heroes = team(101)},
      {.what = "the wrong area", .mine = 102, .heroes = team(101), .area = 3},
      {.what = "too little power",
       .mine = 102,
       .heroes = team(101),
       .before = [](Miner& m) { m.player().Power = 5; }},
      {.what = "heroes that hold another mine",
       .mine = 102,
       .heroes = team(103),
       .before = [](Miner& m) { ASSERT_EQ(m.occupy(104, team(101)), 0); }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Miner miner;
    c.before(miner);
    // Read after the case's setup, as is the clearing of changed: the claim of 104 in the last
    // case costs power and tells a change of its own, which must not count towards the claim under
    // test.
    const int power = miner.player().Power;
    miner.changed.clear();
    const int code = miner.occupy(c.mine, c.heroes, c.area);
    // Picks out the one case that should succeed. The power has to be part of the condition, since
    // the case with 5 power names the same mine, heroes and area as the good one and differs only
    // in lacking the price of 6.
    if (c.mine == 102 && c.heroes == team(101) && c.area == 0 && power >= 6) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(miner.player().Power, power - 6);
      EXPECT_THAT(miner.changed, testing::ElementsAre(102));
      const auto held = miner.own().first;
      ASSERT_EQ(held.size(), 1u);
      EXPECT_EQ(held[0]->OccupationPlayer->PlayerInfo->Id, miner.player().entityId);
      EXPECT_EQ(held[0]->OccupationPlayer->EndTime - held[0]->OccupationPlayer->StartTime,
                4 * hour);
    } else {
      EXPECT_NE(code, 0);
      if (c.mine == 101) {
        EXPECT_EQ(code, mineTaken) << "the one refusal that the client names";
      }
      EXPECT_EQ(miner.player().Power, power);
      EXPECT_TRUE(miner.changed.empty());
    }
  }
}

// The five claims use up the teams from 101 to 121, spread over two areas, so the limit counts a
// player's mines in all areas together.
TEST_F(MinesTest, FiveMinesAreAllThatAPlayerHolds) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  ASSERT_EQ(miner.occupy(104, team(106)), 0);
  ASSERT_EQ(miner.occupy(301, team(111)), 0);
  ASSERT_EQ(miner.occupy(303, team(116)), 0);
  ASSERT_EQ(miner.occupy(305, team(121)), 0);
  EXPECT_EQ(miner.player().Gold, 70) << "the gold area costs gold";
  // A sixth mine is tried by fighting for a held one, with a team that is busy nowhere. The limit
  // therefore holds for a fight as well as for a free mine, and is checked as the fight is asked
  // for.
  EXPECT_NE(miner.ask([&] { return miner.rpc->RequestOccupyMineralCombat(1, 103, team(126)); }), 0);
  EXPECT_EQ(miner.own().first.size(), 5u);
}

TEST_F(MinesTest, StealsKeepToTheirLimitsAndThenTakeTheStealItem) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  // The refusals here leave no mark: team 106 is sent in vain three times and is still free for
  // the raid on 103 below, after which the day's count stands at 1.
  EXPECT_EQ(miner.steal(101, team(106)), mineTaken) << "it has a thief";
  EXPECT_NE(miner.steal(102, team(106)), 0) << "the player's own";
  EXPECT_NE(miner.steal(104, team(106)), 0) << "nobody holds it";
  EXPECT_NE(miner.steal(103, team(101)), 0) << "heroes that hold a mine";
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  const auto robbed = miner.mine(103);
  EXPECT_EQ(robbed->StealPlayer->PlayerInfo->Id, miner.player().entityId);
  EXPECT_EQ(robbed->StealTimes, 1);
  EXPECT_EQ(miner.player().MineralStealTimes, 1);
  EXPECT_THAT(idsOf(miner.own().second), testing::ElementsAre(103));
  EXPECT_NE(miner.steal(103, team(111)), 0) << "one thief at a time";
  ASSERT_EQ(miner.steal(107, team(116)), 0);
  ASSERT_EQ(miner.steal(304, team(121)), 0);
  // The raids on 103, 107 and 304 are still running, and team 126 is idle, so it is the number of
  // raids under way that stands against this one.
  EXPECT_NE(miner.steal(308, team(126)), 0) << "three steals at once";

  // Recalled, a steal makes room again; a mine suffers three steals in all.
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelStealMineral(103); }), 0);
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelStealMineral(103); }), 0);
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelStealMineral(103); }), 0);
  EXPECT_NE(miner.steal(103, team(106)), 0) << "its fourth steal";

  // Five a day; then each takes a steal item, and the day's count stays at five.
  EXPECT_EQ(miner.player().MineralStealTimes, 5);
  // Leaves only the raid on 107 running and sets team 121 free, so neither the limit of three at
  // once nor busy heroes can explain the next refusal. The same call succeeds once the player has
  // the item.
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelStealMineral(304); }), 0);
  EXPECT_NE(miner.steal(308, team(121)), 0) << "no steals left and no item";
  miner.visit->addItem(stealItem, 1);
  ASSERT_EQ(miner.steal(308, team(121)), 0);
  EXPECT_EQ(miner.visit->countOf(stealItem), 0);
  EXPECT_EQ(miner.player().MineralStealTimes, 5);
}

TEST_F(MinesTest, EachChangeThatThePlayerMakesIsToldWithThePlayersOwnLists) {
  Miner miner;
  // A step's action, the one mine whose change it must tell, and the ids that the player's held
  // and raided lists must have afterwards.
  struct Step {
    const char* what;
    std::function<int()> act;
    int mine;
    std::vector<int> held;
    std::vector<int> raided;
  };
  // The steps share one Miner and build on each other, so their order matters: 102 has to be held
  // before it is extended, and it is given up while the raid on 103 runs, to show that the raid
  // outlives the claim.
  const Step steps[] = {
      {"occupy", [&] { return miner.occupy(102, team(101)); }, 102, {102}, {}},
      {"extend",
       [&] { return miner.ask([&] { return miner.rpc->ExtendedOccupy(102); }); },
       102,
       {102},
       {}},
      {"steal", [&] { return miner.steal(103, team(106)); }, 103, {102}, {103}},
      {"give up",
       [&] { return miner.ask([&] { return miner.rpc->CancelOccupyMineral(102); }); },
       102,
       {},
       {103}},
      {"recall",
       [&] { return miner.ask([&] { return miner.rpc->CancelStealMineral(103); }); },
       103,
       {},
       {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Both are reset for each step, so that the checks demand exactly one change and one telling
    // of the lists: a message sent twice fails as surely as one left out.
    miner.changed.clear();
    miner.listsTold = 0;
    ASSERT_EQ(step.act(), 0);
    EXPECT_THAT(miner.changed, testing::ElementsAre(step.mine));
    EXPECT_EQ(miner.listsTold, 1);
    // Compares the lists that were pushed, without asking for them again, which would hide a push
    // with stale contents.
    EXPECT_EQ(idsOf(miner.told.first), step.held);
    EXPECT_EQ(idsOf(miner.told.second), step.raided);
  }
  EXPECT_THAT(miner.changed, testing::ElementsAre(103));
}

TEST_F(MinesTest, AStealWantsHalfAnHourOfTheOccupationAndEndsWithItsLoot) {
  Miner miner;
  // 103 has been held for 33 minutes of its four hours, 101 for 11; 101's thief goes first.
  miner.page(1, 0);
  // After these 180 minutes 103 has been held for 213 of its 240 minutes and 101 for 191, which
  // leaves 27 and 49. A raid lasts 30 minutes, so it fits only at 101.
  miner.advance(3 * hour);
  EXPECT_NE(miner.steal(103, team(101)), 0) << "27 minutes left";
  ASSERT_EQ(miner.steal(101, team(101)), 0) << "49 minutes left";
  const int money = miner.player().Money;
  miner.listsTold = 0;
  miner.advance(30 * 60);
  EXPECT_EQ(miner.player().Money, money + hourlySilver / 2) << "half an hour's yield";
  EXPECT_EQ(miner.listsTold, 1) << "the client hears of it unasked";
  EXPECT_TRUE(miner.told.second.empty());
  // StealRes adds up over a mine's raids: half an hour's yield from the thief who was there at the
  // start and half from the player make one full hour's.
  EXPECT_EQ(miner.mine(101)->StealRes, hourlySilver) << "its townsperson's steal and the player's";
}

TEST_F(MinesTest, ATownspersonFightsARaidHalfwayAndThePlayerHearsHowItWentAndWhatItBrought) {
  Miner miner;
  // The prompts name the holder as the mines window does, with the server's prefix.
  const auto holderOf = [&](int id) {
    return fmt::format("S{}.{}", World::newServer,
                       miner.mine(id)->OccupationPlayer->PlayerInfo->Name);
  };
  // The player's band is the stronger at 103, and holds its occupier off.
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  const std::string holder = holderOf(103);
  // A raid of 30 minutes is fought over at 15. Stopping a second short shows that the fight comes
  // neither early nor with the start of the raid.
  miner.advance(15 * 60 - 1);
  EXPECT_THAT(miner.prompts, testing::IsEmpty());
  miner.advance(1);
  EXPECT_THAT(miner.prompts, testing::ElementsAre("9502 " + holder)) << "told unasked";
  EXPECT_TRUE(miner.told.second.at(0)->StealPlayer->Symbol) << "fought once";
  // Taken between the fight and the raid's end, so the gain below is the loot alone. Holding the
  // occupier off costs the raid nothing: it still brings its full half hour.
  const int money = miner.player().Money;
  miner.advance(15 * 60);
  EXPECT_EQ(miner.player().Money, money + hourlySilver / 2);
  EXPECT_THAT(
      miner.prompts,
      testing::ElementsAre("9502 " + holder, fmt::format("9503 {},{}", holder, hourlySilver / 2)));

  // At 107 the occupier is the stronger: the band serves there, and brings nothing back.
  const auto held = mines::findMine(miner.world.mineFields.at(World::newServer), 107);
  // Set on the field's own record before the raid starts, so that the fight halfway through can
  // only go the occupier's way.
  held->OccupationPlayer->CombatPower = 1'000'000'000;
  ASSERT_EQ(miner.steal(107, team(111)), 0);
  miner.prompts.clear();
  const int before = miner.player().Money;
  // Long enough to pass both the fight at 15 minutes and the moment when the loot would have come.
  // The money must not move, and the mine stays in the raided list because the band now serves
  // there.
  miner.advance(30 * 60);
  EXPECT_THAT(miner.prompts, testing::ElementsAre("9501 " + holderOf(107)));
  EXPECT_EQ(miner.player().Money, before);
  ASSERT_EQ(miner.told.second.size(), 1u);
  EXPECT_EQ(miner.told.second[0]->SlavePlayer.size(), 1u);
  EXPECT_EQ(miner.ask([&] { return miner.rpc->RequestRevoltMineralCombat(107); }), 0)
      << "it may rise";

  RecordList<MineralMessageDB> log;
  miner.rpc->RequestMineralMessage().callback(
      miner.owner, [&](int, const RecordList<MineralMessageDB>& lines) { log = lines; });
  miner.flush();
  // The holders' fights against the raids, newest first; a raid itself is no fight.
  ASSERT_EQ(log.size(), 2u);
  // The holder is the attacker in these lines and the player the defender, since it is the holder
  // who starts the fight against the thief.
  EXPECT_EQ(log[0]->AtkName, miner.mine(107)->OccupationPlayer->PlayerInfo->Name);
  EXPECT_EQ(log[0]->DefName, "Ann");
  EXPECT_EQ(log[1]->AtkName, miner.mine(103)->OccupationPlayer->PlayerInfo->Name);
  EXPECT_EQ(log[1]->DefName, "Ann");
}

// However the band is caught, by the townsperson's fight halfway through or by the holder's own
// catch, its owner hears who holds it, and again as its hour of serving is over.
TEST_F(MinesTest, ABandCaughtAtAMineIsToldSoAndWhenItsHourIsServed) {
  for (const bool byFight : {true, false}) {
    SCOPED_TRACE(byFight ? "by the townsperson's fight" : "by the holder's catch");
    Miner miner;
    ASSERT_TRUE(miner.mine(107));
    // at() adds no entry for a server that has none, so the mine is asked for through the rpc
    // first and the field is looked up directly only after that.
    const auto held = mines::findMine(miner.world.mineFields.at(World::newServer), 107);
    if (byFight) held->OccupationPlayer->CombatPower = 1'000'000'000;
    const std::string holder =
        fmt::format("S{}.{}", World::newServer, held->OccupationPlayer->PlayerInfo->Name);
    ASSERT_EQ(miner.steal(107, team(111)), 0);
    // Sets the two ways apart: the holder's catch comes a minute into the raid, well before the
    // fight that is due at 15 minutes, while the other way goes on to minute 16 and so past that
    // fight.
    miner.advance(60);
    if (byFight) {
      miner.advance(15 * 60);
    } else {
      ASSERT_TRUE(townsfolkCatchThief(*miner.visit));
      // The townsperson's move was called directly and not asked for by the client, so what it
      // pushes has to be delivered before the prompts are looked at.
      miner.flush();
    }
    EXPECT_THAT(miner.prompts, testing::ElementsAre("9501 " + holder));
    ASSERT_EQ(miner.told.second.size(), 1u);
    // The two ways catch the band at different times, so the end of its service is read from the
    // record that was told. It is a point in time in seconds, hence the subtraction of now below.
    const int freed = miner.told.second[0]->SlavePlayer.at(0)->EndTime;
    miner.advance(freed - miner.world.now() - 1);
    EXPECT_THAT(miner.prompts, testing::SizeIs(1));
    miner.advance(1);
    EXPECT_THAT(miner.prompts, testing::ElementsAre("9501 " + holder, "9526 " + holder));
    EXPECT_THAT(miner.told.second, testing::IsEmpty());
  }
}

TEST_F(MinesTest, ARaidThatTheServerRefusesSaysWhy) {
  Miner miner;
  EXPECT_EQ(miner.steal(101, team(106)), mineTaken);
  EXPECT_NE(miner.steal(104, team(106)), 0);
  EXPECT_NE(miner.steal(103, {106, 107, 108, 109}), 0);
  // The words come in the order of the tries: 101 already has a thief, nobody holds 104, and four
  // heroes are too few for 103. A prompt is written as its number, a space and its arguments, so
  // one without arguments ends in the space.
  EXPECT_THAT(miner.prompts, testing::ElementsAre("9512 ", "9511 ", "9517 1"));
}

TEST_F(MinesTest, TownsfolkRobAMineOfThePlayersThreeTimesAtMostAsThePlayerWould) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  // Each half hour lets the raid run out, which makes room for the next thief. The refusal after
  // the loop comes with no thief at the mine, so it is the count of three that stops a fourth.
  for (int steal = 1; steal <= 3; ++steal) {
    ASSERT_TRUE(townsfolkSteal(*miner.visit)) << "steal " << steal;
    EXPECT_FALSE(townsfolkSteal(*miner.visit)) << "one thief at a time";
    miner.advance(30 * 60);
  }
  EXPECT_FALSE(townsfolkSteal(*miner.visit));
  EXPECT_EQ(miner.own().first.at(0)->StealTimes, 3);

  // The claim's end pays its four hours less the three raids' half hours, and its word names both
  // what comes to the player and what the raiders took, which make the yield that the own mines
  // show.
  const int money = miner.player().Money;
  const int robbed = 3 * hourlySilver / 2;
  miner.prompts.clear();
  // The three raids took an hour and a half of the claim's four hours, so two and a half are left,
  // and one second more carries the clock past the end. The player gets two and a half hours'
  // yield and the raiders one and a half.
  miner.advance(5 * hour / 2 + 1);
  EXPECT_EQ(miner.player().Money, money + 4 * hourlySilver - robbed);
  EXPECT_THAT(miner.prompts, testing::ElementsAre(fmt::format("9507 Copper Seam,{},{}",
                                                              4 * hourlySilver - robbed, robbed)));
}

TEST_F(MinesTest, AnOccupationIsExtendedTwiceADayAndPaysItsFullHours) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  int end = 0;
  for (int extension = 0; extension < 3; ++extension) {
    const int code = miner.ask([&] { return miner.rpc->ExtendedOccupy(102); });
    if (extension < 2) {
      EXPECT_EQ(code, 0);
    } else {
      EXPECT_NE(code, 0) << "a third";
    }
  }
  miner.rpc->GetSelfMineralInfo().callback(miner.owner, [&](int, const Mines& held, const Mines&) {
    end = held[0]->OccupationPlayer->EndTime;
    EXPECT_EQ(held[0]->OccupationPlayer->DelayTime, 2);
  });
  miner.flush();
  // No time has passed since the claim, so the whole span is still ahead: four hours, and two more
  // for each of the two extensions.
  EXPECT_EQ(end - miner.world.now(), 8 * hour);
  // Six for the claim and six for each extension that was granted; the refused third costs
  // nothing.
  EXPECT_EQ(miner.player().Power, 100 - 3 * 6);

  const int money = miner.player().Money;
  miner.listsTold = 0;
  miner.prompts.clear();
  miner.advance(8 * hour + 1);
  EXPECT_EQ(miner.player().Money, money + 8 * hourlySilver);
  EXPECT_EQ(miner.listsTold, 1);
  // The silver comes with a word of what the claim brings.
  EXPECT_THAT(miner.prompts,
              testing::ElementsAre(fmt::format("9505 Copper Seam,{}", 8 * hourlySilver)));
  EXPECT_TRUE(miner.told.first.empty());
  EXPECT_EQ(miner.mine(102)->State, 0);

  // In the gold area an extension costs gold, more the second time; giving up pays the hours so
  // far.
  ASSERT_EQ(miner.occupy(301, team(101)), 0);
  // Read after the claim has been paid for, so that only the extensions, 10 and then 30, show in
  // the difference.
  const int gold = miner.player().Gold;
  ASSERT_EQ(miner.ask([&] { return miner.rpc->ExtendedOccupy(301); }), 0);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->ExtendedOccupy(301); }), 0);
  EXPECT_EQ(miner.player().Gold, gold - 10 - 30);
  miner.advance(2 * hour + 10);
  miner.prompts.clear();
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelOccupyMineral(301); }), 0);
  // The two full hours bring 4 gold each, and the ten seconds beyond them add no coin. The gold
  // spent on the extensions is not given back.
  EXPECT_EQ(miner.player().Gold, gold - 40 + 2 * 4);
  // With a word of what it brought, as at the claim's end: the gold came in without one.
  EXPECT_THAT(miner.prompts, testing::ElementsAre("9506 Copper Seam,8"));
  EXPECT_NE(miner.ask([&] { return miner.rpc->CancelOccupyMineral(301); }), 0);
}

TEST_F(MinesTest, ANewDayCountsTheExtensionsAndStealsFromNone) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->ExtendedOccupy(102); }), 0);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->ExtendedOccupy(102); }), 0);
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  // Counted, not just noted, so that a second clearing on the same day would show.
  int cleared = 0;
  miner.rpc->handle_ClearMineralExtendedTimes(miner.owner, [&] { ++cleared; });
  watchMines(*miner.visit);
  const int now = miner.world.now();
  // Worked out before the clock moves, because after 04:00 the next start of a day would be a day
  // later. It is divided by 1000 since the world's clock here counts seconds.
  const int dayStart = static_cast<int>(nextPlayDayStartMillis(miner.world) / 1000);
  // Stops ten seconds before the day turns; the 20 seconds after that end ten seconds into the new
  // day.
  miner.advance(dayStart - 10 - now);
  EXPECT_EQ(cleared, 0);
  miner.advance(20);
  EXPECT_EQ(cleared, 1) << "unasked, at 04:00";
  EXPECT_EQ(miner.ask([&] { return miner.rpc->GetSelfMineralInfo(); }), 0);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(miner.player().MineralStealTimes, 0);
}

TEST_F(MinesTest, FightsAtTheMinesAreLoggedAndALostOneIsFoughtOnce) {
  Miner miner;
  std::size_t attackers = 0;
  std::size_t defenders = 0;
  miner.rpc->RequestOccupyMineralCombat(1, 103, team(101))
      .callback(miner.owner, [&](int code, int, const auto& atk, const auto& def) {
        EXPECT_EQ(code, 0);
        attackers = atk.size();
        defenders = def.size();
      });
  miner.flush();
  EXPECT_EQ(attackers, 5u);
  EXPECT_EQ(defenders, 5u);
  // The price of 6 is taken as the fight begins, before its outcome is known.
  EXPECT_EQ(miner.player().Power, 94);
  int outcome = 0;
  // The outcome comes as a push and not as an answer to LocalCombatEnd, so the handler must be in
  // place before the fight is ended.
  miner.rpc->handle_CombatEnd(miner.owner, [&](int flag, const auto&, int) { outcome = flag; });
  miner.rpc->LocalCombatEnd(1, 0, {}, {});
  miner.flush();
  EXPECT_EQ(outcome, lost) << "whatever the client says";
  EXPECT_EQ(miner.mine(103)->OccupationPlayer->PlayerInfo->Name, "Isolde");

  // A townsperson robs the player's mine, and its thief holds out against the occupier.
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  miner.listsTold = 0;
  ASSERT_TRUE(townsfolkSteal(*miner.visit));
  miner.flush();
  ASSERT_EQ(miner.listsTold, 1);
  // Kept for the log below, where the thief is recognised by id.
  const EntityId thief = miner.told.first[0]->StealPlayer->PlayerInfo->Id;
  EXPECT_FALSE(thief.isEmpty());
  // The team sent is the one that holds 102: occupying a mine doesn't keep heroes from fighting
  // for it.
  const auto block = [&] {
    return miner.ask([&] { return miner.rpc->RequestBlockMineralCombat(1, 102, team(101)); });
  };
  ASSERT_EQ(block(), 0);
  miner.rpc->LocalCombatEnd(1, 0, {}, {});
  miner.flush();
  EXPECT_TRUE(miner.told.first[0]->StealPlayer->Symbol);
  EXPECT_NE(block(), 0) << "fought once";

  // Caught at a townsperson's mine, the player's thieves are held there and rise once.
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  ASSERT_TRUE(townsfolkCatchThief(*miner.visit));
  miner.flush();
  ASSERT_EQ(miner.told.second.size(), 1u);
  EXPECT_EQ(miner.told.second[0]->SlavePlayer.size(), 1u);
  const auto revolt = [&] {
    return miner.ask([&] { return miner.rpc->RequestRevoltMineralCombat(103); });
  };
  ASSERT_EQ(revolt(), 0);
  miner.rpc->LocalCombatEnd(1, 0, {}, {});
  miner.flush();
  EXPECT_NE(revolt(), 0) << "risen once";
  // The lost uprising leaves the band in service at 103, so its heroes can't be sent on another
  // raid.
  EXPECT_NE(miner.steal(302, team(106)), 0) << "the slaves are busy";

  RecordList<MineralMessageDB> log;
  miner.rpc->RequestMineralMessage().callback(
      miner.owner, [&](int, const RecordList<MineralMessageDB>& lines) { log = lines; });
  miner.flush();
  // Each fight once, newest first; the raids, which are no fights, are not there.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3]->AtkName, "Ann") << "the fight for the mine";
  EXPECT_EQ(log[3]->DefName, "Isolde");
  EXPECT_EQ(log[2]->AtkName, "Ann") << "the occupier's fight against the thief";
  EXPECT_EQ(log[2]->DefId, thief);
  EXPECT_EQ(log[1]->AtkName, "Isolde") << "caught by the occupier";
  EXPECT_EQ(log[1]->DefName, "Ann");
  EXPECT_EQ(log[0]->AtkName, "Ann") << "the uprising";
  EXPECT_EQ(log[0]->DefName, "Isolde");
}

// A player at a mine is shown as it stands now: its level, and its heroes there as they stand now
// (their score too: the sample world's test, where heroes score). Townsfolk keep theirs.
TEST_F(MinesTest, APlayerAtAMineIsShownWithTheLevelAndTheHeroesReachedSince) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  ASSERT_EQ(miner.steal(103, team(106)), 0);
  miner.player().Level = 21;
  const auto& grown = miner.visit->character->roles.front();
  // The checks below look at the first hero at mine 102, so the hero that grows has to be the
  // first of the team sent there.
  ASSERT_EQ(grown->RoleId, 101);
  grown->Level = 24;
  grown->QualityLevel = 2;
  const auto [held, raided] = miner.own();
  ASSERT_EQ(held.size(), 1u);
  ASSERT_EQ(raided.size(), 1u);
  const PlayerMineralInfoDB& occupation = *held[0]->OccupationPlayer;
  EXPECT_EQ(occupation.PlayerInfo->Level, 21);
  ASSERT_EQ(occupation.RoleInfo.size(), 5u);
  EXPECT_EQ(occupation.RoleInfo[0]->Level, 24);
  EXPECT_EQ(occupation.RoleInfo[0]->Quality, 2);
  EXPECT_EQ(raided[0]->StealPlayer->PlayerInfo->Level, 21);
  const auto shown = miner.mine(102)->OccupationPlayer;
  EXPECT_EQ(shown->PlayerInfo->Level, 21) << "on the area's page too";
  EXPECT_EQ(shown->RoleInfo[0]->Level, 24) << "on the area's page too";
  // The player is the thief at 103, so the same record holds both of them: only the player's side
  // may take the new level, not the holder's.
  EXPECT_NE(miner.mine(103)->OccupationPlayer->PlayerInfo->Level, 21) << "townsfolk keep theirs";
}

TEST_F(MinesTest, TheVeteranHoldsARobbedMineWithASlaveUntilOthersAct) {
  SandboxClient client;
  // The character and the server are set together and before the first request, since the mines
  // are kept by server.
  client.visit->character = client.world.find(World::veteranServer, "vet");
  client.visit->serverId = World::veteranServer;
  const auto& roles = client.visit->character->roles;
  ASSERT_GE(roles.size(), 5u);
  Mines held;
  client.rpc->GetSelfMineralInfo().callback(
      client.owner, [&](int, const Mines& mines, const Mines&) { held = mines; });
  client.flush();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_FALSE(held[0]->StealPlayer->PlayerInfo->Id.isEmpty());
  EXPECT_EQ(held[0]->SlavePlayer.size(), 1u);

  EXPECT_TRUE(townsfolkRevolt(*client.visit));
  EXPECT_FALSE(townsfolkRevolt(*client.visit)) << "no slave left";
  EXPECT_TRUE(townsfolkTakeMine(*client.visit));
  // The veteran's only mine has just been taken. Like the second uprising, this try does nothing
  // and leaves no line in the log counted below.
  EXPECT_FALSE(townsfolkSteal(*client.visit)) << "no mine left to rob";
  client.rpc->GetSelfMineralInfo().callback(
      client.owner, [&](int, const Mines& mines, const Mines&) { held = mines; });
  RecordList<MineralMessageDB> log;
  client.rpc->RequestMineralMessage().callback(
      client.owner, [&](int, const RecordList<MineralMessageDB>& lines) { log = lines; });
  client.flush();
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(log.size(), 5u)
      << "two of its history, the slave's rising as it came in, the uprising and the loss";
}

}  // namespace
}  // namespace pelor::sandbox
