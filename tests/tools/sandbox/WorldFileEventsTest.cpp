#include <cstdint>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/records/IntInt.h"
#include "game/records/MailInfo.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tests/tools/sandbox/WorldFileTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Events.h"

namespace pelor::sandbox {
namespace {

// A restart of the sandbox goes on with the week's timed events as they were: what each player has
// done of their quests and the summons counted, in the same run.
TEST_F(WorldFileTest, TheWeeksTimedEventsGoOnAfterARestartWithTheirCounts) {
  const auto enter = [](SandboxClient& client) {
    client.world.movesByItself = true;
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.character = client.world.find(World::veteranServer, "fr01_g:vet");
    enterCalendar(visit);
    client.flush();
  };
  const auto counts = [](SandboxClient& client) {
    std::map<int, int> statuses;
    for (const auto& status : serverQuestStatuses(*client.visit))
      statuses[status->iVal1] = status->iVal2;
    const auto& run = *client.world.timedEvents;
    return std::tuple(statuses, run.draws, run.questsStart, run.offeredQuests.size());
  };
  SandboxClient before;
  enter(before);
  countEventRecharge(*before.visit, 120);
  countEventDraw(*before.visit);
  const auto counted = counts(before);
  EXPECT_THAT(std::get<0>(counted), testing::Contains(testing::Pair(testing::_, 120)));
  EXPECT_THAT(std::get<1>(counted), testing::ElementsAre(testing::Pair(testing::_, 1)));

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  enter(after);
  EXPECT_EQ(counts(after), counted);
}

// A world kept before the market's sale came for the end of the week held it for the calendar's
// whole week, and one kept before it came with the gold shop's sale held it from Saturday, so that
// on Friday the gold shop's sale asked 16 gold an Elixir where the market asked its list price of
// 20, in files from the last of version 37 on: read again, either sale keeps to the gold shop
// sale's days, from Friday. The operator's run, which begins when it is started, and a file of this
// version keep theirs.
TEST_F(WorldFileTest, AnOlderFilesSaleOfTheCalendarKeepsToTheGoldShopSalesDays) {
  // Midnight (UTC) of Monday 15 January 2024, and of the Friday and the Saturday after it.
  constexpr int monday = 1'705'276'800;
  constexpr int friday = monday + 4 * 86400;
  constexpr int saturday = monday + 5 * 86400;
  const struct {
    int version;
    int start;
    int saleFrom;
    int saleStart;
  } cases[] = {{37, monday, monday, friday},
               {16, monday, monday, friday},
               {37, monday + 3600, monday + 3600, monday + 3600},
               {worldFileVersion, monday, monday, monday},
               {41, monday, saturday, friday},
               {38, monday, saturday, friday},
               {37, monday, saturday, friday},
               {41, monday + 3600, saturday + 3600, saturday + 3600},
               {41, monday, friday, friday},
               {worldFileVersion, monday, saturday, saturday}};
  for (const auto& c : cases) {
    SCOPED_TRACE(
        fmt::format("version {}, from {}, its sale from {}", c.version, c.start, c.saleFrom));
    TimedEventRun run;
    run.questsStart = c.start;
    run.questsEnd = c.start + 7 * 86400;
    const auto sale = run.discounts.emplace_back(make<DiscountActionDB>());
    sale->ActionId = 5;
    sale->Discount = 80;
    sale->StartTime = c.saleFrom;
    sale->ExpireTime = run.questsEnd;
    world.timedEvents = run;
    World read;
    decodeWorld(encodeWorld(world, {}, c.version), read);
    ASSERT_TRUE(read.timedEvents);
    ASSERT_EQ(read.timedEvents->discounts.size(), 1u);
    EXPECT_EQ(read.timedEvents->discounts[0]->StartTime, c.saleStart);
    EXPECT_EQ(read.timedEvents->discounts[0]->ExpireTime, run.questsEnd);
  }
}

// A restart of the sandbox goes on with each character's limited gamble, prize wheel, box gacha and
// investment fund until they end: entering again does not begin them afresh. The first entry after
// the end does (the limited gamble's an hour after it, once its ranking has been shown), and the
// limited gamble's next run begins with no points and a free draw. A file of version 31 or before
// counted 120 points more in a run, with which each began then: they go.
TEST_F(WorldFileTest, TheTimedGamblesGoOnAfterARestartUntilTheyEnd) {
  const auto veteran = [](SandboxClient& client) {
    return client.world.find(World::veteranServer, "fr01_g:vet");
  };
  const auto enter = [&](SandboxClient& client) {
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.character = veteran(client);
    enterGamble(visit);
    enterTurntable(visit);
    enterBoxGacha(visit);
    enterInvest(visit);
    client.flush();
    const Character& character = *visit.character;
    return std::tuple(character.limitEnd, character.wheel.endTime, character.boxGachaStart,
                      character.boxGachaEnd, character.limitScore.value_or(0),
                      character.investStart, character.investEnd);
  };
  SandboxClient before;
  const auto first = enter(before);
  const int now = before.world.now();
  EXPECT_EQ(first, std::tuple(now + 86400, now + 86400, now - 60, now + 86400, 0, now, now + 7200));
  // Draws have raised the score meanwhile, and used the free draw.
  veteran(before)->limitScore = 300;
  veteran(before)->player->GambleFreeLimitTimes = 0;
  before.world.advance(10 * 60 * 1000);
  auto drawn = first;
  std::get<4>(drawn) = 300;
  EXPECT_EQ(enter(before), drawn);

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  EXPECT_EQ(enter(after), drawn);
  SandboxClient older;
  veteran(before)->limitScore = 420;
  decodeWorld(encodeWorld(before.world, {}, 31), older.world);
  EXPECT_EQ(enter(older), drawn);

  after.world.advance(2LL * 86400 * 1000);
  const int later = after.world.now();
  EXPECT_EQ(enter(after), std::tuple(later + 86400, later + 86400, later - 60, later + 86400, 0,
                                     later, later + 7200));
  EXPECT_EQ(veteran(after)->player->GambleFreeLimitTimes, 1);
}

// A run of the eclipse summons that paid its place while the player was in does not pay again at
// the first entry after a restart.
TEST_F(WorldFileTest, AnEclipseRunPaidBeforeARestartIsNotPaidAgain) {
  SandboxClient before;
  Visit& visit = *before.visit;
  visit.serverId = World::veteranServer;
  visit.character = before.world.find(World::veteranServer, "fr01_g:vet");
  enterGamble(visit);
  visit.character->limitScore = 300;  // it has summoned
  before.world.advance(std::int64_t{visit.character->limitEnd - before.world.now()} * 1000);
  before.flush();
  const auto mails = visit.character->mail.mails.size();
  ASSERT_EQ(visit.character->mail.mails.back()->Subject, "Eclipse summons");

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  after.visit->serverId = World::veteranServer;
  after.visit->character = after.world.find(World::veteranServer, "fr01_g:vet");
  enterGamble(*after.visit);
  after.flush();
  EXPECT_EQ(after.visit->character->mail.mails.size(), mails);
}

}  // namespace
}  // namespace pelor::sandbox
