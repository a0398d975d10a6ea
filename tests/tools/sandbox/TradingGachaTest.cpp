/*
 * Tests a fair where a player trades bag items for goods and scores points by it: refusals and
 * gains, the boards of players and guilds, the prize mail, and a fair set by a timed event. The
 * fixture enters the fair as a newcomer and records the prompts. The tests of guild scores and
 * mail switch the visit to the veteran's character and must enter again, since the constructor
 * entered for the newcomer. One step feeds the next: a trade scores points, the points give places
 * on the boards, and the places choose the prizes mailed when the fair's time runs out.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/RankRewardDB.h"
#include "game/records/TradingGachaDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

// These two are item ids, the currencies that the player pays with.
constexpr int talentStone = 14;
constexpr int elixir = 22;
// These two are the offers' positions, as the buying request takes them. A unit of the first costs
// 1 Talent Stone and a unit of the second 5 Elixirs.
constexpr int starCrystals = 0;
constexpr int dawnShards = 1;

/// A character at the Traders' Fair, whose client records the prompts that the sandbox shows it.
class TradingGachaTest : public testing::Test, public SandboxClient {
 protected:
  TradingGachaTest() {
    sheets.add<SheetItemData>(
        {{.ID = talentStone, .Name = "Talent Stone"}, {.ID = elixir, .Name = "Elixir"}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    enterTradingGacha(*visit);
    serveTradingGacha(*visit);
    // Recorded as the id, a space and the arguments joined by commas, so a prompt without
    // arguments ends in the space, as "9202 " does below.
    rpc->handle_GamePrompt(owner, [this](int id, const std::vector<std::string>& arguments) {
      prompts.push_back(fmt::format("{} {}", id, fmt::join(arguments, ",")));
    });
    rpc->handle_PushItemPrompt(owner, [this](const RecordList<IntInt>& items) {
      for (const auto& item : items)
        prompts.push_back(fmt::format("gained {} ×{}", item->iVal1.value(), item->iVal2.value()));
    });
    flush();
  }

  // Starts from -100, which is neither the 0 of a trade nor the -1 of a refusal, so a missing
  // answer fails either expectation.
  int buy(int offer, int units) {
    int code = -100;
    rpc->BuyTradingGachaShopGoods(offer, units).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> prompts;
};

TEST_F(TradingGachaTest, EachRefusalSaysWhyAndATradeThatIsMadeSaysWhatItBrought) {
  visit->addItem(talentStone, 3);
  visit->addItem(elixir, 7);
  flush();
  EXPECT_EQ(buy(dawnShards, 2), -1);
  EXPECT_EQ(buy(starCrystals, 4), -1);
  EXPECT_EQ(buy(7, 1), -1);
  // For the Elixirs the arguments are the price, the name and the number held: 2 × 5 = 10 against
  // 7. For the Talent Stones they are 4 against 3, without a name. No offer stands at 7, and that
  // prompt has no arguments.
  EXPECT_THAT(prompts, ElementsAre("9204 10,Elixir,7", "9203 4,3", "9202 "));

  prompts.clear();
  EXPECT_EQ(buy(dawnShards, 1), 0);
  EXPECT_THAT(prompts, ElementsAre("gained 400 ×1"));
  // Still 3, and 7 - 5 = 2 Elixirs: the three refusals above took nothing from the bag.
  EXPECT_EQ(visit->countOf(talentStone), 3);
  EXPECT_EQ(visit->countOf(elixir), 2);
}

TEST_F(TradingGachaTest, ThePlayerStandsOnTheBoardOnceItHasTraded) {
  // Returns how many lines bear the player's name, and the score told beside the board. Counting
  // the lines, rather than looking for one, would also show a player listed twice.
  const auto board = [this] {
    std::vector<std::string> names;
    int own = -1;
    rpc->RequestTradingGachaPlayerRankInfo().callback(
        owner, [&](int, const RecordList<ActivityRankDB>& lines, int score) {
          for (const auto& line : lines) names.push_back(line->Name);
          own = score;
        });
    flush();
    return std::pair{std::ranges::count(names, visit->player().Name), own};
  };
  EXPECT_EQ(board(), std::pair(std::ptrdiff_t{0}, 0)) << "no place on the board at 0 points";
  visit->addItem(talentStone, 3);
  flush();
  ASSERT_EQ(buy(starCrystals, 1), 0);
  // One unit of the first offer scores 10 points.
  EXPECT_EQ(board(), std::pair(std::ptrdiff_t{1}, 10));
}

// A guild scores what all its members have traded at this fair, the player's points among them,
// and each other guild what its own members have: not the player's points alone, nor those that a
// member scored at a fair of its own.
TEST_F(TradingGachaTest, EachGuildScoresThePointsOfAllItsMembers) {
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  enterTradingGacha(*visit);
  // Two players join the veteran's guild: one trades at the same fair, one at a fair of its own.
  const auto sameFair = world.create(World::veteranServer, "cy", "Cy", 0);
  const auto otherFair = world.create(World::veteranServer, "bo", "Bo", 0);
  joinGuild(*visit, *guildOf(*visit), *sameFair, guildMember);
  joinGuild(*visit, *guildOf(*visit), *otherFair, guildMember);
  // Both characters now refer to the same fair record, which puts this member at the player's
  // fair.
  sameFair->tradingGacha = visit->character->tradingGacha;
  sameFair->tradingScore = 70;
  otherFair->tradingGacha = make<TradingGachaDB>();
  // Starts an hour after the player's fair ends, so the two never overlap, and the 500 points
  // scored there must not reach the guild's sum.
  otherFair->tradingGacha->StartTime = visit->character->tradingGacha->EndTime.value() + 3600;
  otherFair->tradingGacha->EndTime = visit->character->tradingGacha->EndTime.value() + 7200;
  otherFair->tradingScore = 500;
  // The board's own score is the player's guild's, as its row reads it.
  const auto board = [this] {
    // The answer's own score goes under "(own)", beside the guilds' names, so one map carries
    // both; loops over the names have to skip that key.
    std::map<std::string, int> scores;
    rpc->RequestTradingGachaGuildRankInfo().callback(
        owner, [&](int, const RecordList<GuildSpanRankDB>& lines, int ownScore) {
          for (const auto& line : lines) scores[line->guildName] = line->score;
          scores["(own)"] = ownScore;
        });
    flush();
    return scores;
  };
  const auto before = board();
  EXPECT_EQ(before.at("(own)"), before.at(guildOf(*visit)->name));
  for (const auto& guild : guildsOf(world, World::veteranServer).guilds) {
    int points = 0;
    // A member that the test did not set up counts twice its level and five times its VIP level:
    // level 20 with VIP 3 gives 40 + 15 = 55.
    for (const auto& member : guild.members)
      points += member->Id == player().entityId            ? visit->character->tradingScore
                : member->Id == sameFair->player->entityId ? 70
                : member->Id == otherFair->player->entityId
                    ? 0
                    : member->Level.value() * 2 + member->VipLevel.value() * 5;
    // at() throws for a guild that has no line, so a guild left off the board fails the test too.
    EXPECT_EQ(before.at(guild.name), points) << guild.name;
  }
  visit->addItem(talentStone, 3);
  flush();
  ASSERT_EQ(buy(starCrystals, 1), 0);
  const auto after = board();
  const std::string own = guildOf(*visit)->name;
  // The trade's 10 points go to the guild's sum, once.
  EXPECT_EQ(after.at(own), before.at(own) + 10);
  EXPECT_EQ(after.at("(own)"), after.at(own));
  // The other guilds must keep their scores; at() also fails for a guild that was not on the board
  // before the trade.
  for (const auto& [name, score] : after)
    if (name != own && name != "(own)") {
      EXPECT_EQ(score, before.at(name)) << name;
    }
}

// At the fair's end a trader's prizes come by mail, once: its own place's band and its guild's.
TEST_F(TradingGachaTest, TheFairsPrizesComeByMailOnceAtItsEndToThoseWhoTraded) {
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  // Without the fair and the score that the veteran came with, entering starts a new fair at 0
  // points, whose end is known from here.
  visit->character->tradingGacha = nullptr;
  visit->character->tradingScore = 0;
  enterTradingGacha(*visit);
  flush();
  auto& mails = visit->character->mail.mails;
  // The veteran may have mail already, so the test counts from this number and not from zero.
  const std::size_t mailed = mails.size();
  visit->addItem(talentStone, 3);
  flush();
  ASSERT_EQ(buy(starCrystals, 1), 0);
  // Places count from 1 and follow the order of the lines; 0 means that the player has none. They
  // are read before the end because the mail's text and prizes are checked against them.
  int place = 0;
  rpc->RequestTradingGachaPlayerRankInfo().callback(
      owner, [&](int, const RecordList<ActivityRankDB>& lines, int) {
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (lines[i]->Id == player().entityId) place = static_cast<int>(i) + 1;
      });
  int guildPlace = 0;
  rpc->RequestTradingGachaGuildRankInfo().callback(
      owner, [&](int, const RecordList<GuildSpanRankDB>& lines, int) {
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (lines[i]->guildId == player().GuildId) guildPlace = static_cast<int>(i) + 1;
      });
  // Delivers both boards' answers; until then both places are 0.
  flush();
  ASSERT_GT(place, 0);
  ASSERT_GT(guildPlace, 0);

  world.advance(60 * 60 * 1000);
  flush();
  EXPECT_EQ(mails.size(), mailed) << "the fair goes on";
  // Together 121 minutes, just past the fair's two hours.
  world.advance(61 * 60 * 1000);
  flush();
  ASSERT_EQ(mails.size(), mailed + 1);
  EXPECT_EQ(mails.back()->Body, fmt::format("The fair has ended: you held place {} among its "
                                            "traders, and your guild place {} among its guilds. "
                                            "Your prize:",
                                            place, guildPlace));
  // The boards' bands, as the ranking's rows show them.
  const auto& gacha = *visit->character->tradingGacha;
  // A band whose maxRank is 0 has no end: one from 11 to 0 takes in place 11 and every place after
  // it. A place outside all bands gives an empty list.
  const auto bandOf = [](const RecordList<RankRewardDB>& bands, int at) {
    for (const auto& band : bands)
      if (band->minRank <= at && (band->maxRank <= 0 || at <= band->maxRank)) return band->rewards;
    return RecordList<ResourceDB>();
  };
  // The player's rewards come first and the guild's after them; the lists are compared in order,
  // so the mail must keep that order.
  std::vector<std::string> expected;
  for (const auto& reward : bandOf(gacha.PlayerReward, place))
    expected.push_back(
        fmt::format("{} {} {}", reward->Type.value(), reward->Num.value(), reward->Arg.value()));
  for (const auto& reward : bandOf(gacha.GuildReward, guildPlace))
    expected.push_back(
        fmt::format("{} {} {}", reward->Type.value(), reward->Num.value(), reward->Arg.value()));
  std::vector<std::string> sent;
  for (const auto& reward : mails.back()->Resources)
    sent.push_back(
        fmt::format("{} {} {}", reward->Type.value(), reward->Num.value(), reward->Arg.value()));
  // Without this, two empty lists would compare equal and a mail without prizes would pass.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(sent, expected);
  // Each board's bands run on from the first place, neither apart nor overlapping, to one without
  // an end.
  for (const auto* bands : {&gacha.PlayerReward, &gacha.GuildReward}) {
    // The place at which the next band must begin. Bands 1 to 1, 2 to 3 and 4 to 0 take it from 1
    // to 2, 4 and back to 1. A band without an end in the middle of the list would therefore fail
    // at the band after it.
    int next = 1;
    for (const auto& band : *bands) {
      EXPECT_EQ(band->minRank.value(), next);
      next = band->maxRank.value() + 1;
    }
    ASSERT_FALSE(bands->empty());
    EXPECT_EQ(bands->back()->maxRank.value(), 0);
  }

  // Neither entering again after the end nor another day may bring a second prize mail.
  enterTradingGacha(*visit);
  world.advance(24 * 60 * 60 * 1000);
  flush();
  EXPECT_EQ(mails.size(), mailed + 1) << "paid once";
}

TEST_F(TradingGachaTest, TheTimedEventsFairIsTheOneTradedAtWithItsGoodsOverItsWeek) {
  Ref<TradingGachaDB> told;
  // Set before enterEvents(), so that it hears the fair which that call tells of.
  rpc->handle_UpdateTradingGachaInfo(
      owner, [&](const Ref<TradingGachaDB>& gacha, const RecordList<IntInt>&) { told = gacha; });
  const int now = world.now();
  const int week = 7 * 86400;
  // Times are in seconds, as world.now() gives them. The run has to be in place before the player
  // enters the events.
  world.timedEvents = TimedEventRun{.tradingDraw = TimedEventRun::Banner{
                                        .startTime = now, .endTime = now + week, .title = "Fair"}};
  enterEvents(*visit);
  flush();
  ASSERT_TRUE(told);
  // The end is the event's, a week away, and not that of the fair which the constructor entered.
  EXPECT_EQ(told->EndTime.value(), now + week);
  EXPECT_EQ(told->Items.size(), 2U) << "the week's fair offers the fair's goods";

  // A trade checked against the entry's fair would be refused at this hour; the week's fair is
  // still open.
  world.clockOffsetMillis += std::int64_t{3} * 3600 * 1000;  // past the entry fair's two hours
  visit->addItem(talentStone, 3);
  flush();
  EXPECT_EQ(buy(starCrystals, 1), 0);
  // Traded, not refused.
  EXPECT_THAT(prompts, ElementsAre("gained 97 ×1"));
}

}  // namespace
}  // namespace pelor::sandbox
