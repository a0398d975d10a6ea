/*
 * Fights campaign levels through the client's calls and checks what each fight gives, costs and
 * opens. The fight helper takes the level, the outcome to report and the number of heroes lost,
 * and returns the code of the request. The fixture notes the pushes in order, the band sent, the
 * rewards and the end, which later fights overwrite, so tests clear the pushes before the fight
 * that they examine. The rest covers resets, line-ups and the opening fight, and ends with a check
 * that each kind of fight gets an answer.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/CombatTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {

// Declared outside the unnamed namespace because its definition is in another source file. Inside,
// it would name a different function, local to this one, and the program would not link.
void serveKingWar(Visit& visit);

namespace {

// The order of the pushes is part of the check: progress and the heroes' experience come first and
// CombatEnd last.
TEST_F(CombatTest, AWonLevelTellsItsGainsAndProgressBeforeItsEnd) {
  ASSERT_EQ(fight(1, won, 1), 0);

  EXPECT_EQ(roster.size(), 3u);
  EXPECT_EQ(end, std::make_pair(won, 2)) << "one hero lost leaves two stars";
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Money), 150);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_PlayerExp), 20);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Item, 1005), 1);
  EXPECT_EQ(visit->countOf(1005), 1);
  EXPECT_EQ(player().Money, 150);
  EXPECT_EQ(player().Power, 54);
  EXPECT_EQ(player().MaxNormalDungeonId, 1);
  // The first line reads level 1 with 2 stars.
  EXPECT_EQ(pushes, (std::vector<std::string>{"UpdateLevelInfo 1 2", "UpdateNormalMaxLevelId 1",
                                              "UpdatedPartnerExp 101", "UpdatedPartnerExp 102",
                                              "UpdatedPartnerExp 103", "CombatEnd"}));
  EXPECT_TRUE(unanswered.empty());
}

// The level's drops and the world's hold the same elixir: the victory lists it once, with both.
TEST_F(CombatTest, AnItemThatTheLevelAndTheWorldBothDropIsToldOnceWithTheirSum) {
  ASSERT_EQ(challenge(won), 0);
  // Counts the entries as well as the sum: a list with the elixir in two entries would leave the
  // same 3 in the bag.
  const auto elixirs = std::ranges::count_if(endRewards, [](const auto& reward) {
    return reward->Type == Enums::eResourceType_Item && reward->Arg == 21;
  });
  EXPECT_EQ(elixirs, 1);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Item, 21), 3);
  EXPECT_EQ(visit->countOf(21), 3);
}

// Level 1 gives player and heroes 20 experience each; a hero needs 5 for each level, and may not
// pass the player's level.
TEST_F(CombatTest, TheHeroesExperienceStopsAtTheCapOfThePlayersLevelAfterTheFight) {
  // With a need of 1000 the player stays at level 1 and so do the heroes, whose bar stops at 5 of
  // the 20 gained. With a need of 10 the player reaches level 2 in this fight, which lifts the cap
  // to 2: a hero spends 5 to rise, 15 remain, 5 fill the bar and 10 are lost. A cap taken before
  // the fight would keep the heroes at level 1.
  sheets.add<SheetPartnerLevelUpData>({{.Level = 1, .NeedExp = 5},
                                       {.Level = 2, .NeedExp = 5},
                                       {.Level = 3, .NeedExp = 5},
                                       {.Level = 4, .NeedExp = 5},
                                       {.Level = 5, .NeedExp = 5}});
  const struct {
    int playerNeed;
    int playerLevel;
    int heroLevel;
  } cases[] = {{1000, 1, 1}, {10, 2, 2}};
  for (const auto [playerNeed, playerLevel, heroLevel] : cases) {
    sheets.add<SheetRoleLevelData>({{.Level = 1, .NeedExp = playerNeed, .PartnerLevel = 1},
                                    {.Level = 2, .NeedExp = 1000, .PartnerLevel = 2},
                                    {.Level = 3, .NeedExp = 1000, .PartnerLevel = 3}});
    // A new player for each case, under a name of its own, so that no experience carries over from
    // the case before.
    visit->character = world.create(World::newServer, "ann" + std::to_string(playerNeed), "", 0);
    ASSERT_EQ(fight(1), 0);
    EXPECT_EQ(player().Level, playerLevel);
    for (const auto& hero : visit->character->roles) {
      EXPECT_EQ(hero->Level, heroLevel) << "after a player's need of " << playerNeed;
      EXPECT_EQ(hero->Exp, 5) << "a full bar, the rest lost";
    }
  }
}

TEST_F(CombatTest, StarsKeepTheBestAndALostFightGivesNothing) {
  fight(1, won, 0);
  pushes.clear();
  fight(1, won, 2);
  EXPECT_EQ(pushes[0], "UpdateLevelInfo 1 3") << "a worse win keeps three stars";
  // Two heroes lost leave one star. The end tells this fight's 1, while the level keeps the 3 of
  // the first victory.
  EXPECT_EQ(end.second, 1);

  const int money = player().Money;
  pushes.clear();
  fight(1, lost, 3);
  EXPECT_EQ(end, std::make_pair(lost, 0));
  EXPECT_EQ(pushes, std::vector<std::string>{"CombatEnd"});
  EXPECT_EQ(player().Money, money);
}

TEST_F(CombatTest, AWonLevelCountsForTheCrossServerRankingAndALostOneDoesNot) {
  // The ranking is open from 10 seconds ago, so the fights fall within its time.
  world.spanRanking = SpanRanking{.startTime = world.now() - 10, .endTime = world.now() + 100};
  fight(1, lost, 3);
  EXPECT_EQ(spanPoints(world, *visit->character), 0);
  fight(1, won, 0);
  // The same level counts again when it is won again: 2 * 5 = 10.
  fight(1, won, 0);
  // Each campaign level passed: 5 points.
  EXPECT_EQ(spanPoints(world, *visit->character), 10);
}

// Level 10000 opens only after levels 1 and 2 are passed. It allows three fights a day, and the
// fourth is refused for its tries, since the power was raised to 100 beforehand.
TEST_F(CombatTest, OnlyOpenLevelsWithTriesLeftCanBeEntered) {
  EXPECT_EQ(fight(2), refused) << "level 1 comes first";
  EXPECT_EQ(fight(10000), refused) << "its carrier is not passed";
  EXPECT_EQ(fight(404), refused);
  fight(1);
  fight(2);
  player().Power = 100;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(fight(10000), 0);
  // The pair holds the day's fights and the day's resets: three fought, none reset. A new day
  // starts the count again, so the next fight gives 1.
  EXPECT_EQ(elite, std::make_pair(3, 0));
  EXPECT_EQ(fight(10000), noTriesLeft);
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(fight(10000), 0) << "a new day";
  EXPECT_EQ(elite, std::make_pair(1, 0));

  player().Power = 5;
  EXPECT_EQ(fight(1), refused) << "too little power";
}

TEST_F(CombatTest, TheEndOfAFightNeverBegunOrLeftGivesNothing) {
  // No fight has been requested yet, so this victory belongs to none and must leave no trace.
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  ASSERT_EQ(fight(1, won), 0);
  pushes.clear();
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_TRUE(pushes.empty()) << "a second report of the same fight";

  // All three calls wait for the one flush and are served in the order sent, so the fight has been
  // left by the time its end is reported.
  rpc->RequestLocalDungeonCombat(1, EntityId(), 0);
  rpc->QuitCombat();
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_TRUE(pushes.empty()) << "a fight that was left";
  EXPECT_EQ(player().MaxNormalDungeonId, 1);
}

TEST_F(CombatTest, AnEliteLevelIsResetWithTheItemOrForGold) {
  fight(1);
  fight(2);
  player().Power = 100;
  for (int i = 0; i < 3; ++i) fight(10000);
  const auto reset = [this] {
    // -100 is no code that the test expects, so a missing answer shows up as a failure.
    int code = -100;
    rpc->ResetEliteLevel(10000).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  };
  EXPECT_EQ(reset(), refused) << "VIP level 0 allows no reset";
  visit->addItem(Enums::vipEliteId, 1);
  EXPECT_EQ(reset(), 0);
  // A reset sets the day's fights back to 0 and counts itself.
  EXPECT_EQ(elite, std::make_pair(0, 1));
  EXPECT_EQ(visit->countOf(Enums::vipEliteId), 0);

  // A limited VIP level stands in for the paid one while it lasts.
  player().LimtVipLevel = 6;
  // The end is exclusive: a limited level that ends at this very second no longer counts.
  player().VipLimtEndTime = world.now();
  player().Gold = 60;
  EXPECT_EQ(reset(), refused) << "the limited level has ended";
  player().VipLimtEndTime = world.now() + 60;
  EXPECT_EQ(reset(), 0);
  // The reset with the item counts as the day's first, so this one is already the second: 60 - 50
  // = 10.
  EXPECT_EQ(player().Gold, 10) << "the second reset of the day costs 50";
  // Two resets are already counted and 100 gold would be enough, so the limit is what refuses.
  player().VipLevel = 6;
  player().Gold = 100;
  EXPECT_EQ(reset(), refused) << "VIP level 6 allows two";
}

TEST_F(CombatTest, LineUpsAreKeptOnlyOfHeroesThePlayerOwns) {
  const auto save = [this](int type, std::vector<int> heroes) {
    int code = -100;
    rpc->UpdateFormation(type, heroes).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  };
  // The 0 is an empty place. It is accepted here and left out of the band, which then has two
  // heroes, in the saved order.
  EXPECT_EQ(save(0, {103, 0, 101}), 0);
  EXPECT_EQ(save(0, {104}), refused);
  EXPECT_EQ(save(0, {101, 101}), refused);
  EXPECT_EQ(save(10001, {101}), refused);
  // The three refused line-ups must have changed nothing: the fight still takes the first one.
  fight(1);
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[0]->roleId, 103);
  EXPECT_EQ(roster[1]->roleId, 101);

  int created = -100;
  rpc->CreateLadderTeam({102}).callback(owner, [&](int result, const auto&) { created = result; });
  std::vector<int> ladderBand;
  rpc->RequestLadderCombat(0).callback(owner, [&](int, int, const RecordList<CombatRoleDB>& atk,
                                                  const auto&, const auto&, int, int) {
    for (const auto& role : atk) ladderBand.push_back(role->roleId);
  });
  flush();
  EXPECT_EQ(created, 1) << "a ladder team takes five heroes of level 50";
  EXPECT_TRUE(ladderBand.empty()) << "without a team there is no ladder fight";
}

// The defeat comes first and already brings the hero. The victory after it must not bring the hero
// again, and since endRewards holds the latest fight's rewards, amountOf finds no such entry and
// gives -1.
TEST_F(CombatTest, TheOpeningFightEndsWithAHeroWonOrLost) {
  // Clears the marks of the player's progress, among them the one for the opening fight, which the
  // last line expects to be set again.
  player().PlayerState = 0;
  std::vector<int> joined;
  rpc->handle_AddPartner(owner, [&](const Ref<Role>& hero) { joined.push_back(hero->RoleId); });
  for (const int flag : {lost, won}) {
    rpc->RequestLocalOpeningDramaCombat();
    rpc->LocalCombatEnd(flag, 0, {}, {});
    flush();
  }
  EXPECT_EQ(joined, std::vector<int>{104}) << "only once";
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_PARTNER, 104), -1)
      << "the second time the hero is already in the band";
  EXPECT_TRUE(player().getPlayerState(Player::PlayerState_OpeningDramaCombat));
}

// Only that an answer comes is checked, not what it says: a newcomer may well be refused. A client
// left without one would go on waiting.
TEST_F(CombatTest, EveryKindOfFightIsAnswered) {
  // The king's war keeps the recordings of its bouts itself.
  serveKingWar(*visit);
  rpc->RequestLocalOpeningDramaCombat();
  rpc->RequestDailyDifficultyActivityCombat(1, 1, EntityId(), 0);
  rpc->RequestExpeditionCombat(EntityId(), 0);
  rpc->RequestArenaCombatVideo(1);
  rpc->RequestLadderCombat(0);
  rpc->RegisterGuildLevel(1);
  rpc->RequestLadderCombatVideo(1);
  rpc->RequestOccupyMineralCombat(1, 1, {101});
  rpc->RequestBlockMineralCombat(1, 1, {101});
  rpc->RequestRevoltMineralCombat(1);
  rpc->RequestClimbCombat(EntityId(), 0);
  rpc->RequestCanyonCombat();
  rpc->RequestTimeRiftCombat(1);
  rpc->KingWarRequestCombatVedio(1, 1);
  rpc->CancelGuildLevel(1);
  rpc->BeginLevelCombat(1);
  rpc->EndLevelCombat(1, 1);
  flush();
  EXPECT_TRUE(unanswered.empty());
}

}  // namespace
}  // namespace pelor::sandbox
