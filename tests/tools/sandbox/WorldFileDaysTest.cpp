#include <cstdint>
#include <utility>

#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/IntInt.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tests/tools/sandbox/WorldFileTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Welfare.h"

namespace pelor::sandbox {
namespace {

// A restart of the sandbox gives no claim of the day again: the veteran's VIP purse and its
// homecoming's day are refused a second time after it as before, until the play day turns.
TEST_F(WorldFileTest, AClaimOfTheDayIsRefusedAgainAfterARestart) {
  constexpr int patronage = 11;
  const auto claim = [](SandboxClient& client) {
    Visit& visit = *client.visit;
    serveActivities(visit);
    serveWelfare(visit);
    visit.serverId = World::veteranServer;
    visit.character = client.world.find(World::veteranServer, "fr01_g:vet");
    client.player().VipLevel = 3;
    int purse = 99;
    int home = 99;
    client.rpc->GetActivityExpireGroupReward(patronage).callback(
        client.owner, [&](int result) { purse = result; });
    client.rpc->ActivityBackRequestDayRewards().callback(
        client.owner, [&](int result, const RecordList<ResourceDB>&) { home = result; });
    client.flush();
    return std::pair(purse, home);
  };
  constexpr int takenToday = -2;
  constexpr int refused = -1;
  SandboxClient before;
  EXPECT_EQ(claim(before), std::pair(0, 0));
  EXPECT_EQ(claim(before), std::pair(takenToday, refused));

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  EXPECT_EQ(claim(after), std::pair(takenToday, refused));
  after.world.advance(24LL * 3600 * 1000);
  EXPECT_EQ(claim(after), std::pair(0, 0));
}

// A restart of the sandbox goes on with the month's sign-ins: the count that tells which day's
// reward comes next is kept, and today's stays claimed. A file of version 30 or before kept no
// count: a last claim in the month counted gives one, any other none.
TEST_F(WorldFileTest, TheMonthsSignInsAreCountedOnAfterARestart) {
  const auto enter = [](SandboxClient& client) {
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.account = "fr01_g:vet";
    visit.character = client.world.find(World::veteranServer, visit.account);
    serveSignIn(visit);
    enterSignIn(visit);
    client.flush();
  };
  const auto claim = [](SandboxClient& client) {
    int code = 99;
    client.rpc->GetSignInReward().callback(
        client.owner, [&](int result, const Ref<ResourceDB>&) { code = result; });
    client.flush();
    return code;
  };
  constexpr int takenToday = -2;
  SandboxClient before;
  enter(before);
  before.player().SignInTimes = 2;
  EXPECT_EQ(claim(before), 0);
  ASSERT_EQ(before.player().SignInTimes, 3);

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  enter(after);
  EXPECT_EQ(after.player().SignInTimes, 3);
  EXPECT_EQ(claim(after), takenToday);

  SandboxClient older;
  decodeWorld(encodeWorld(before.world, {}, 30), older.world);
  enter(older);
  EXPECT_EQ(older.player().SignInTimes, 1);
  EXPECT_EQ(claim(older), takenToday);

  // The last claim fell in the month before the one counted.
  before.world.signIns.begin()->second.signInDay -= 40;
  SandboxClient lastMonth;
  decodeWorld(encodeWorld(before.world, {}, 30), lastMonth.world);
  enter(lastMonth);
  EXPECT_EQ(lastMonth.player().SignInTimes, 0);
}

// The gold recharged on the calendar day is kept over a restart, to come back once at midnight;
// an older file's, counted by its play day, stands as that day's.
TEST_F(WorldFileTest, TheDaysRechargedGoldIsKeptOverARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  vet->deeds = {.day = 19'737, .goldRecharged = 60};
  vet->rechargeDay = {.day = 19'738, .gold = 40};
  for (const int version : {36, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const RechargeDay& kept = read.find(World::veteranServer, "fr01_g:vet")->rechargeDay;
    EXPECT_EQ(kept.day, version >= 37 ? 19'738 : 19'737);
    EXPECT_EQ(kept.gold, version >= 37 ? 40 : 60);
  }
}

// Which homecoming a character's rewards were taken of is kept over a restart. An older file's are
// of the homecoming that the last day's reward was taken in once that one has ended, so that they
// go as the veteran next claims; else of the homecoming under way, so that none is given twice,
// with no more days taken than it has had play days until the last one's: the older file carried
// the days taken from one homecoming into the next.
TEST_F(WorldFileTest, TheHomecomingWhoseRewardsWereTakenIsKeptOverARestart) {
  constexpr std::int64_t millisPerDay = 86'400'000;
  // Noon of the fourth day of the next homecoming, so that its first play days have gone by.
  world.advance((homecomingStartDay(world) + 14 + 3) * millisPerDay + millisPerDay / 2 -
                world.nowMillis());
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const int underWay = homecomingStartDay(world);
  const int thisPlayDay = playDay(world);
  ASSERT_EQ(thisPlayDay, underWay + 3);
  // Its last play day was over two days before the homecoming under way began.
  const int lastDay = underWay - 2;
  const int ended = homecomingStartDay(lastDay);
  ASSERT_LT(ended, underWay);
  struct Case {
    int version;
    int claimDay;
    int startDay;
    int startRead;
    int daysRead;
    int claim;
    int daysAfter;
  };
  constexpr int refused = -1;
  for (const Case& kept : {
           Case{worldFileVersion, lastDay, ended, ended, 3, 0, 1},
           Case{worldFileVersion, thisPlayDay, underWay, underWay, 3, refused, 3},
           // The file's own count of a homecoming begun on a play day taken on the same day.
           Case{worldFileVersion, underWay - 1, underWay, underWay, 3, refused, 3},
           Case{38, lastDay, -1, ended, 3, 0, 1},
           Case{38, thisPlayDay, -1, underWay, 3, refused, 3},
           // Its play day ran on into the homecoming under way, until 04:00: no more than that
           // homecoming's first day was taken then, whichever of the two it was taken in.
           Case{38, underWay - 1, -1, underWay, 1, 0, 2},
           Case{38, underWay, -1, underWay, 2, 0, 3},
           Case{38, -1, -1, underWay, 3, refused, 3},
           // The homecoming was not kept at all then.
           Case{13, lastDay, -1, underWay, 3, refused, 3},
       }) {
    SCOPED_TRACE(testing::Message() << "version " << kept.version << ", last taken on "
                                    << kept.claimDay - underWay << " from its start");
    vet->homecoming = {.returner = 1, .claimDay = kept.claimDay, .startDay = kept.startDay};
    vet->player->ActivityBackGetDayRewardDays = 3;
    SandboxClient after;
    decodeWorld(encodeWorld(world, someAccounts(), kept.version), after.world);
    Visit& visit = *after.visit;
    visit.serverId = World::veteranServer;
    visit.character = after.world.find(World::veteranServer, "fr01_g:vet");
    EXPECT_EQ(visit.character->homecoming.startDay, kept.startRead);
    EXPECT_EQ(visit.player().ActivityBackGetDayRewardDays, kept.daysRead);
    serveWelfare(visit);
    int result = 99;
    after.rpc->ActivityBackRequestDayRewards().callback(
        after.owner, [&](int got, const RecordList<ResourceDB>&) { result = got; });
    after.flush();
    EXPECT_EQ(result, kept.claim);
    EXPECT_EQ(visit.player().ActivityBackGetDayRewardDays, kept.daysAfter);
  }
}

// The gold that an older file counted for its play day comes back once, by mail: at the next
// midnight when the file is read on that calendar day, or at the first entry when it is read
// before the play day has turned at 04:00, and the Gold Back pane then counts nothing of it.
TEST_F(WorldFileTest, TheGoldThatAnOlderFileCountedForItsPlayDayComesBackOnce) {
  constexpr int goldBack = 2;
  for (const int hour : {2, 10}) {
    SCOPED_TRACE(hour);
    SandboxClient before;
    const std::int64_t then =
        LocalTime::fromMillis(before.world.nowMillis()).at(hour).toMillis() + 86'400'000;
    before.world.advance(then - before.world.nowMillis());
    const auto kept = before.world.find(World::veteranServer, "fr01_g:vet");
    kept->deeds = {.day = playDay(before.world), .goldRecharged = 180};
    kept->mail.started = true;

    SandboxClient after;
    decodeWorld(encodeWorld(before.world, {}, 36), after.world);
    Visit& visit = *after.visit;
    visit.serverId = World::veteranServer;
    visit.account = "fr01_g:vet";
    visit.character = after.world.find(World::veteranServer, visit.account);
    int shown = -1;
    after.rpc->handle_InitActivitys(after.owner, [&](const RecordList<ActivityGroupDB>& groups) {
      for (const auto& group : groups)
        if (group->groupId == goldBack) shown = group->iVal1.value();
    });
    const auto returned = [&] {
      int gold = 0;
      for (const auto& mail : visit.character->mail.mails) {
        if (mail->Subject != "Gold Back") continue;
        for (const auto& resource : mail->Resources) gold += resource->Num.value();
      }
      return gold;
    };
    enterDeeds(visit);
    after.flush();
    EXPECT_EQ(shown, hour < 4 ? 0 : 180);
    EXPECT_EQ(returned(), hour < 4 ? 90 : 0);
    enterDeeds(visit);
    after.world.advance(calendarDayStartMillis(after.world, 1) - after.world.nowMillis() + 1000);
    after.flush();
    EXPECT_EQ(returned(), 90);
    after.world.advance(86'400'000);
    enterDeeds(visit);
    after.flush();
    EXPECT_EQ(returned(), 90);
  }
}

}  // namespace
}  // namespace pelor::sandbox
