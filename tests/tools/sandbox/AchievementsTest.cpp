/*
 * Drives the sandbox's achievement book and checks both the progress it holds and the changes its
 * client hears. Before each test a small sheet is filled and an entry opens the book; reported
 * feats then move the open achievements, each change arriving as an id and a progress value. A
 * further entry reads standings that a test has set directly in the records, such as the VIP level
 * or the arena rank.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetAchievementData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int twoOfLevelTwenty = 1;
constexpr int threeWins = 2;
constexpr int vipTwo = 3;
constexpr int arenaHundred = 4;
constexpr int moreWins = 5;
constexpr int twoFloorsAboveThree = 6;
constexpr int twoGuildDays = 7;

/// A newcomer whose client records each achievement's progress that the server tells.
class AchievementsTest : public testing::Test, public SandboxClient {
 protected:
  AchievementsTest() {
    // In the hero and tower rows Arg1 is a bar and Arg2 a number of heroes or floors. A hero at
    // exactly level 20 counts, but floor 3 itself does not: floor 4 is the first that does.
    sheets.add<SheetAchievementData>(
        {{.ID = twoOfLevelTwenty, .TriggerType = feats::heroesOfLevel, .Arg1 = 20, .Arg2 = 2},
         {.ID = threeWins, .TriggerType = feats::fightsWon, .Arg1 = 3},
         {.ID = vipTwo, .TriggerType = feats::vipLevel, .Arg1 = 2},
         {.ID = arenaHundred, .TriggerType = feats::arenaPlace, .Arg1 = 100},
         {.ID = moreWins, .TriggerType = feats::fightsWon, .Arg1 = 10},
         {.ID = twoFloorsAboveThree, .TriggerType = feats::towerFloors, .Arg1 = 3, .Arg2 = 2},
         {.ID = twoGuildDays, .TriggerType = feats::guildDays, .Arg1 = 2}});
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // Set before the entry, and told is not emptied after it, so the exact lists expected later
    // also show that opening the book reports no progress here.
    rpc->handle_UpdateSingleAchievements(owner, [this](int id, int progress) {
      told.push_back(fmt::format("{} {}", id, progress));
    });
    enterAchievements(*visit);
    flush();
  }

  // Empties the list as it returns it, so a call covers what came since the last one.
  std::vector<std::string> heard() {
    flush();
    return std::exchange(told, {});
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> told;
};

TEST_F(AchievementsTest, EachDeedMovesTheAchievementsOfItsKindAndTellsEachChange) {
  countFeat(*visit, feats::fightsWon);
  countFeat(*visit, feats::fightsWon, 2);
  EXPECT_THAT(heard(), ElementsAre("2 1", "5 1", "2 3", "5 3"));

  // The VIP level only rises; the arena's place follows the rank as it stands.
  reachFeat(*visit, feats::vipLevel, 1);
  reachFeat(*visit, feats::vipLevel, 0);
  reachFeat(*visit, feats::arenaPlace, 150);
  reachFeat(*visit, feats::arenaPlace, 90);
  EXPECT_THAT(heard(), ElementsAre("3 1", "4 150", "4 90"));
  EXPECT_EQ(visit->character->achievements.progress.at(arenaHundred), 90);
}

TEST_F(AchievementsTest, TheStandingsAreThoseHeldAtTheEntryAndTheFirstLookAtTheArena) {
  serveArenaRanks(*visit);
  const auto progressOf = [&](int id) { return visit->character->achievements.progress.at(id); };
  EXPECT_EQ(progressOf(arenaHundred), 0) << "no place before the arena";
  rpc->RequestArenaInfo().callback(owner,
                                   [](int, const std::optional<RecordList<ArenaPlayerDB>>&) {});
  EXPECT_THAT(heard(), ElementsAre("4 60"));

  // Standings reached while nothing counted them, as the veteran's.
  player().VipLevel = 3;
  visit->character->arena.rank = 12;
  enterAchievements(*visit);
  EXPECT_EQ(progressOf(vipTwo), 3);
  EXPECT_EQ(progressOf(arenaHundred), 12);

  // So with the heroes held at the level.
  EXPECT_EQ(progressOf(twoOfLevelTwenty), 0);
  // Levels 20 and 35 count and 19 does not, which makes 2. The heroes go straight into the record,
  // so the next entry has to find them.
  for (const int level : {20, 19, 35}) {
    const auto hero = visit->character->roles.emplace_back(make<Role>());
    hero->Level = level;
    hero->QualityLevel = 1;
  }
  enterAchievements(*visit);
  EXPECT_EQ(progressOf(twoOfLevelTwenty), 2);
}

TEST_F(AchievementsTest, AHeroCountsOnceWhenItReachesTheLevel) {
  const auto hero = make<Role>();
  hero->Level = 21;
  hero->QualityLevel = 1;
  // The hero already has its new level; 19 is the one it had before. Going from 19 to 21 crosses
  // 20 and counts, while 21 to 25 starts above it and tells nothing.
  countHeroRaised(*visit, *hero, 19, 1);
  hero->Level = 25;
  countHeroRaised(*visit, *hero, 21, 1);
  EXPECT_THAT(heard(), ElementsAre("1 1"));
}

TEST_F(AchievementsTest, TheTowersFloorsCountAboveTheirFloorAndFollowTheBestClimb) {
  // Floor 3 gives 0 and is not told, floor 4 gives 1, floor 2 is below the best climb and changes
  // nothing, and floor 6 gives 3.
  reachTowerFloors(*visit, 3);
  reachTowerFloors(*visit, 4);
  reachTowerFloors(*visit, 2);
  reachTowerFloors(*visit, 6);
  EXPECT_THAT(heard(), ElementsAre("6 1", "6 3"));

  // A character whose record holds a best climb starts with the floors that it cleared.
  visit->character = world.create(World::newServer, "bea", "Bea", 0);
  // This is a serial and not a floor number: it yields 2, where a floor 27 would yield 24.
  visit->player().ClimbLevelTotalSerial = 27;
  enterAchievements(*visit);
  EXPECT_EQ(visit->character->achievements.progress.at(twoFloorsAboveThree), 2);
}

// The call made without a guild does not use up the day: joining later the same day still counts
// it, once.
TEST_F(AchievementsTest, EachPlayDayInAGuildCountsOnce) {
  countGuildDay(*visit);
  EXPECT_THAT(heard(), IsEmpty()) << "in no guild";
  visit->player().GuildId = EntityId(5);
  countGuildDay(*visit);
  countGuildDay(*visit);
  EXPECT_THAT(heard(), ElementsAre("7 1"));
  // The next play day begins at 04:00, while the player is in.
  world.advance(24LL * 3600 * 1000);
  countGuildDay(*visit);
  EXPECT_THAT(heard(), ElementsAre("7 2"));
}

// An achievement that the sheet gains after a book was started opens at the next entry, and
// one claimed stays claimed.
TEST_F(AchievementsTest, ALaterEntryOpensWhatTheSheetHasGainedAndNotWhatWasClaimed) {
  AchievementBook& book = visit->character->achievements;
  // Without its progress entry an achievement is not open. Erasing both entries but marking just
  // moreWins as claimed sets a row new to the sheet beside one already rewarded.
  book.progress.erase(arenaHundred);
  book.progress.erase(moreWins);
  book.claimed = {moreWins};
  visit->character->arena.rank = 40;
  enterAchievements(*visit);
  EXPECT_EQ(book.progress.at(arenaHundred), 40) << "opened, with the place held";
  EXPECT_FALSE(book.progress.contains(moreWins));

  // So does one claimed through the server, which it refuses a second time.
  serveAchievements(*visit);
  countFeat(*visit, feats::fightsWon, 3);
  const auto claim = [&] {
    int code = -1;
    rpc->GetAchievementTaskReward(threeWins).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  };
  ASSERT_EQ(claim(), 0);
  enterAchievements(*visit);
  EXPECT_FALSE(book.progress.contains(threeWins));
  EXPECT_NE(claim(), 0) << "claimed once";
}

TEST_F(AchievementsTest, AClaimedAchievementIsCountedNoMore) {
  // Missing progress alone stops the counting, with no mark in claimed: the win moves moreWins and
  // nothing else. No row of the sheet has the summons kind, so that feat tells nothing.
  visit->character->achievements.progress.erase(threeWins);
  countFeat(*visit, feats::fightsWon);
  EXPECT_THAT(heard(), ElementsAre("5 1"));
  countFeat(*visit, feats::summons, 4);
  EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace pelor::sandbox
