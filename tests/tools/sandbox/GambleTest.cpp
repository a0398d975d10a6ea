#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/GambleScoreDB.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/MailInfo.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"

namespace pelor::sandbox {
namespace {

constexpr int silverOnce = 0;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;
constexpr int limitedOnce = 5;
constexpr int limitedTen = 6;
constexpr int refused = -1;

/// One character, played by the test, summoning with gold.
class GambleTest : public testing::Test, public SandboxClient {
 protected:
  GambleTest() {
    sheets.add<SheetPartnerInfoData>({{.RoleId = 104, .SoulStoneID = 3104, .InitStarLevel = 1},
                                      {.RoleId = 105, .SoulStoneID = 3105, .InitStarLevel = 1},
                                      {.RoleId = 107, .SoulStoneID = 3107, .InitStarLevel = 3}});
    sheets.add(SheetItemData{.ID = 1, .Quality = 3});
    serveGamble(*visit);
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
  }

  /// Gives the result of the draw.
  int draw(int arg) {
    int code = -100;
    rpc->GambleParnter(arg).callback(
        owner, [&](int result, const RecordList<ResourceDB>& got, int, int, int, int) {
          code = result;
          for (const auto& resource : got) drawn.push_back(resource->Type);
        });
    flush();
    return code;
  }

  test::TestSheets sheets;
  test::TestRuntime runtime;
  /// The kinds of what the draws brought.
  std::vector<int> drawn;
};

TEST_F(GambleTest, AGoldSummonsMadeWhileTheFreeOneWaitsIsPaidAndCountsAsTheFirstPaid) {
  constexpr int paid = Player::Player_FirstState_GamblePartner_Gold;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(player().FirstState & paid, 0) << "the first was free";
  EXPECT_EQ(player().Money, 1000);

  EXPECT_EQ(draw(goldOnce), refused);
  EXPECT_EQ(player().FirstState & paid, 0) << "a refused draw is not paid";
  player().Gold = 288;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(player().Gold, 0);
  EXPECT_EQ(player().FirstState & paid, paid);
  EXPECT_EQ(player().Money, 2000);

  // The first, and the first paid, each bring a hero; the next paid one goods.
  player().Gold = 288;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(drawn, (std::vector<int>{Enums::eResourceType_PARTNER, Enums::eResourceType_PARTNER,
                                     Enums::eResourceType_Item}));
}

// The card counts the free silver summons of the day against five: a new day brings five again,
// told as it begins.
TEST_F(GambleTest, EachDayBringsItsFiveFreeSilverSummonsAgain) {
  std::vector<int> told;
  rpc->handle_UpdateGambleFreeTimes(owner, [&](int times) { told.push_back(times); });
  startDay(*visit);
  watchDay(*visit);
  ASSERT_EQ(draw(silverOnce), 0);
  EXPECT_EQ(player().GambleFreeTimes, freeSilverSummonsPerDay - 1);
  EXPECT_EQ(player().Money, 0) << "the first was free";
  player().GambleFreeTimes = 0;
  world.advance(nextPlayDayStartMillis(world) - world.nowMillis());
  flush();
  EXPECT_EQ(player().GambleFreeTimes, freeSilverSummonsPerDay);
  EXPECT_THAT(told, testing::ElementsAre(freeSilverSummonsPerDay));
}

TEST_F(GambleTest, PaidGoldTenDrawsWhileTheCountOfSummonsRunsEarnAFreeOne) {
  const int now = world.now();
  world.timedEvents = TimedEventRun{.drawCount = TimedEventRun::DrawCount{{now - 10, now + 60}, 2}};
  visit->character->limitEnd = now + 3600;
  std::vector<std::string> told;
  rpc->handle_UpdateGambleActivity(owner, [&](int target, int, int, int counted) {
    told.push_back(fmt::format("{} of {}", counted, target));
  });
  player().Gold = 3 * 2590;

  // The hero gamble's ten-draw and the limited gamble's count alike.
  ASSERT_EQ(draw(goldTen), 0);
  EXPECT_EQ(player().GambleFreeGoldTimes, 0);
  enterEvents(*visit);
  flush();
  EXPECT_THAT(told, testing::ElementsAre("1 of 2"));
  ASSERT_EQ(draw(limitedTen), 0);
  EXPECT_EQ(player().GambleFreeGoldTimes, 1);

  // The free draw counts for nothing, and once the count is over a paid one neither.
  ASSERT_EQ(draw(goldTen), 0);
  EXPECT_EQ(player().Gold, 2590);
  world.clockOffsetMillis += 61'000;
  ASSERT_EQ(draw(goldTen), 0);
  ASSERT_EQ(draw(goldTen), refused);
  EXPECT_EQ(player().GambleFreeGoldTimes, 0);
  EXPECT_EQ(world.timedEvents->draws.at(visit->character->player->entityId), 0);
}

// Either gamble's gold ten-draw deals ten cards: a hero fifth and last, one the character lacks
// last, and goods between.
TEST_F(GambleTest, BothGoldTenDrawsDealAHeroFifthANewOneLastAndGoodsBetween) {
  visit->character->limitEnd = world.now() + 3600;
  visit->addHero(104);
  constexpr int hero = Enums::eResourceType_PARTNER;
  constexpr int goods = Enums::eResourceType_Item;
  const std::vector<int> dealt = {goods, goods, goods, goods, hero,
                                  goods, goods, goods, goods, hero};
  for (const int arg : {goldTen, limitedTen}) {
    SCOPED_TRACE(arg);
    drawn.clear();
    const auto heroesBefore = visit->character->roles.size();
    player().Gold = 2590;
    ASSERT_EQ(draw(arg), 0);
    EXPECT_EQ(drawn, dealt);
    EXPECT_EQ(visit->character->roles.size(), heroesBefore + 1) << "the fifth is one already owned";
  }
}

TEST_F(GambleTest, APromotionPricesTheGoldDrawsOfBothGamblesWhileItRuns) {
  const int now = world.now();
  visit->character->limitEnd = now + 3600;
  // None of the draws is free.
  player().GambleFreeGoldCDTime = now + 3600;
  player().GambleFreeLimitCDTime = now + 3600;
  struct Case {
    int arg;
    int usual;
    int promoted;
  };
  for (const auto& [arg, usual, promoted] : {Case{goldOnce, 288, 200},
                                             {goldTen, 2590, 2000},
                                             {limitedOnce, 288, 200},
                                             {limitedTen, 2590, 2000}}) {
    SCOPED_TRACE(arg);
    // Not yet begun, then running.
    for (const int start : {now + 60, now - 10}) {
      visit->character->gamblePromotion = {
          .start = start, .end = now + 600, .price1 = 200, .price10 = 2000};
      const int price = start > now ? usual : promoted;
      player().Gold = price - 1;
      EXPECT_EQ(draw(arg), refused);
      player().Gold = price;
      ASSERT_EQ(draw(arg), 0);
      EXPECT_EQ(player().Gold, 0);
    }
  }
}

TEST_F(GambleTest, TheLimitedFreeDrawComesBackWithinTheEventAndAtItsEndAtTheLatest) {
  const int now = world.now();
  struct Case {
    int left;
    int freeAt;
  };
  for (const auto& [left, freeAt] : {Case{86400, now + 4 * 3600}, {300, now + 300}}) {
    SCOPED_TRACE(left);
    visit->character->limitEnd = now + left;
    player().GambleFreeLimitTimes = 0;
    player().GambleFreeLimitCDTime = 0;
    ASSERT_EQ(draw(limitedOnce), 0);
    EXPECT_EQ(player().GambleFreeLimitCDTime, freeAt);
  }
}

// The ranking shows one holder for each place, so that each holds one: two townsfolk of one score,
// and a character whose score equals a townsperson's, who stands ahead of it at the place that its
// page tells. A character that has not summoned in the run holds no place, as it earns none.
TEST_F(GambleTest, EachPlaceOfTheLimitedRankingHasOneHolderTheCharacterAtThePlaceItIsTold) {
  visit->serverId = World::newServer;
  visit->character->limitEnd = world.now() + 3600;
  for (const int score : {700, 400, 50, 0}) {
    SCOPED_TRACE(score);
    visit->character->limitScore = score;
    int told = 0;
    rpc->handle_UpdateLimitGambleScore(owner, [&](int rank, int) { told = rank; });
    enterGamble(*visit);
    std::vector<int> places;
    int own = 0;
    rpc->RequireLimitGambleScoreRanks().callback(owner,
                                                 [&](const RecordList<GambleScoreDB>& lines) {
                                                   for (const auto& line : lines) {
                                                     places.push_back(line->Rank);
                                                     if (line->Id == player().entityId)
                                                       own = line->Rank;
                                                   }
                                                 });
    flush();
    const bool summoned = score > 0;
    ASSERT_EQ(places.size(), summoned ? 11u : 10u);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], int(i) + 1);
    EXPECT_EQ(own > 0, summoned);
    EXPECT_EQ(own, told);
  }
}

// The place's rewards come by mail as the run ends, whether the player is in then or enters
// after it, once a run, and only to a character that summoned in it. A place is earned by summoning
// through the run: a free single draw takes the last band, six ten-draws the third place. A run
// lasts a day, and its ranking stays for an hour after the end; only then does an entry begin the
// next run.
TEST_F(GambleTest, TheLimitedRunsEndMailsThePlacesRewardsOnceToACharacterThatSummoned) {
  Character& character = *visit->character;
  const auto rewards = [](const MailInfo& mail) {
    std::vector<std::pair<int, int>> got;
    for (const auto& reward : mail.Resources) got.emplace_back(reward->Type, reward->Num);
    return got;
  };
  enterGamble(*visit);
  EXPECT_EQ(character.limitScore, 0);
  ASSERT_EQ(draw(limitedOnce), 0);  // the free single draw: 10 points, below every townsperson
  world.advance(std::int64_t{character.limitEnd - world.now() - 1} * 1000);
  flush();
  EXPECT_THAT(character.mail.mails, testing::IsEmpty()) << "it still runs";
  world.advance(1000);
  flush();
  ASSERT_EQ(character.mail.mails.size(), 1U);
  EXPECT_THAT(character.mail.mails[0]->Body, testing::HasSubstr("place 11"));
  EXPECT_THAT(rewards(*character.mail.mails[0]),
              testing::ElementsAre(std::pair{Enums::eResourceType_Gold, 50},
                                   std::pair{Enums::eResourceType_Money, 20000}));

  // Entering again within the day after the end neither begins a run nor pays twice; the next
  // entry after that day begins the next run, and a run without a summons pays nothing, whether
  // it ends while the player is in or away.
  const int ended = character.limitEnd;
  world.advance(std::int64_t{3600 - 2} * 1000);
  enterGamble(*visit);
  flush();
  EXPECT_EQ(character.limitEnd, ended);
  EXPECT_EQ(character.limitScore, 10);
  EXPECT_EQ(draw(limitedOnce), -1);
  world.advance(2000);
  enterGamble(*visit);
  EXPECT_EQ(character.limitEnd, world.now() + 86400);
  EXPECT_EQ(character.limitScore, 0);
  world.advance(std::int64_t{character.limitEnd - world.now()} * 1000);
  flush();
  world.advance(3600LL * 1000);
  enterGamble(*visit);
  flush();
  EXPECT_EQ(character.mail.mails.size(), 1U);

  // A run that ended while the player was away pays at the next entry.
  player().Gold = 6 * 2590;
  for (int i = 0; i < 6; ++i) ASSERT_EQ(draw(limitedTen), 0);
  character.roles.push_back(make<Role>());
  character.roles.back()->RoleId = 107;
  character.limitEnd = world.now();
  enterGamble(*visit);
  flush();
  ASSERT_EQ(character.mail.mails.size(), 2U);
  EXPECT_THAT(character.mail.mails[1]->Body, testing::HasSubstr("place 3"));
  // The place's hero, already owned, comes as his soul stones, which the letter shows as they are.
  EXPECT_THAT(rewards(*character.mail.mails[1]),
              testing::ElementsAre(std::pair{Enums::eResourceType_Gold, 500},
                                   std::pair{Enums::eResourceType_Money, 100000},
                                   std::pair{Enums::eResourceType_Item, 30}));
  EXPECT_EQ(character.mail.mails[1]->Resources.back()->Arg, 3107);
}

// A player who stays in sees the run end, its ranking stand for its hour, and then the next run
// begin, told as at an entry, with no points and its free draw: the list never holds a run that is
// over for longer than its ranking shows.
TEST_F(GambleTest, ThePlayerWhoStaysInIsToldOfTheNextRunAsTheRankingsHourEnds) {
  std::vector<std::tuple<int, int, std::string>> told;
  rpc->handle_UpdateLimitGambleInfo(
      owner, [&](WireInt end, WireInt show, const RecordList<ResourceDB>&,
                 const RecordList<LimitGambleRewardDB>&, const std::string&,
                 const std::string& text) { told.emplace_back(end.value(), show.value(), text); });
  std::vector<std::pair<int, int>> free;
  rpc->handle_UpdateLimitGambleFreeInfo(
      owner, [&](WireInt times, WireInt at) { free.emplace_back(times.value(), at.value()); });
  Character& character = *visit->character;
  enterGamble(*visit);
  flush();
  const int begun = world.now();
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0], std::tuple(begun + 86400, begun + 86400 + 3600,
                                "For a day, gold summons that win points towards a ranking."));
  ASSERT_EQ(draw(limitedOnce), 0);

  world.advance((86400LL + 3600 - 1) * 1000);
  flush();
  EXPECT_EQ(told.size(), 1U) << "the ranking still shows";
  EXPECT_EQ(character.limitScore, 10);
  world.advance(1000);
  flush();
  const int next = world.now();
  ASSERT_EQ(told.size(), 2U);
  EXPECT_EQ(std::get<0>(told[1]), next + 86400);
  EXPECT_EQ(std::get<1>(told[1]), next + 86400 + 3600);
  EXPECT_EQ(character.limitScore, 0);
  EXPECT_EQ(free.back(), std::pair(1, 0));
  EXPECT_EQ(draw(limitedOnce), 0) << "the new run's free draw";

  // And so again after that run, which a new wait in it does not stop.
  world.advance((86400LL + 3600) * 1000);
  flush();
  EXPECT_EQ(told.size(), 3U);
}

}  // namespace
}  // namespace pelor::sandbox
