#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/records/GuildDungeonDD.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

// A restart while a dungeon is fought changes nothing of its relay: the result asked before it and
// after it tell one course, however the relay's luck goes.
TEST_F(GuildDungeonTest, ARestartDuringTheFightKeepsTheCourseOfItsRelay) {
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  const auto resultOf = [](SandboxClient& client) {
    std::string told;
    client.rpc->RequestGuildCombatResult(vault).callback(
        client.owner, [&](int, int progress, const RecordList<ItemDB>& items, auto&&) {
          told = fmt::format("level {}, {} spoils", progress, items.size());
        });
    client.flush();
    return told;
  };
  std::set<std::string> courses;
  for (int relay = 0; relay < 8; ++relay) {
    SCOPED_TRACE(relay);
    dungeons();
    phase(1);
    // Three heroes of level 1 take the vault's first level in some relays only.
    townsperson->Level = 1;
    dungeonsOf(world, hall)
        .dungeons.front()
        .teams.push_back({.member = townsperson->Id, .roles = {101, 102, 103}});
    phase(2);
    const std::string before = resultOf(*this);
    SandboxClient restarted;
    restartAsTheVeteran(restarted, encodeWorld(world, {}));
    EXPECT_EQ(resultOf(restarted), before);
    courses.insert(before);
    phase(0);
  }
  EXPECT_GT(courses.size(), 1u) << "the relays' luck differs";
}

// A relay under way kept over a restart, in this version's file or in one of version 39, which
// kept not when its fights began, is over for a member who opens the dungeons once its fights are
// over by the clock: the card offers the results that the relay ran to, those of the relay fought
// through, and its spoils go into the storehouse once, however often the window is opened.
TEST_F(GuildDungeonTest, ARelayKeptOverARestartEndsByTheClockWithItsSpoilsOnce) {
  dungeons();
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  const auto stored = [](const GuildHall& hall) {
    int pieces = 0;
    for (const auto& item : hall.storehouse) pieces += item->Num.value();
    return pieces;
  };
  const auto damageOf = [](World& in, const GuildHall& hall) {
    const auto& damage = dungeonsOf(in, hall).dungeons.front().damage;
    return damage.empty() ? -1 : damage.front()->damage.value();
  };
  std::vector<std::pair<int, int>> ended;
  for (const int version : {39, worldFileVersion}) {
    SCOPED_TRACE(version);
    SandboxClient restarted;
    restartAsTheVeteran(restarted, encodeWorld(world, {}, version));
    const GuildHall& hall = *guildOf(*restarted.visit);
    const int before = stored(hall);
    restarted.world.advance(600'000);
    for (int opening = 0; opening < 2; ++opening) {
      std::vector<int> states;
      restarted.rpc->RequestGuildLevelInfor().callback(
          restarted.owner, [&](int, const RecordList<GuildDungeonDD>& list, int, int) {
            for (const auto& d : list) states.push_back(d->State.value());
          });
      restarted.flush();
      EXPECT_THAT(states, ElementsAre(0, 0));
    }
    ended.emplace_back(stored(hall) - before, damageOf(restarted.world, hall));
  }
  // As this world's relay, fought through as its fight ends.
  const int before = stored(guild());
  phase(0);
  const std::pair fought{stored(guild()) - before, damageOf(world, guild())};
  EXPECT_GT(fought.first, 0) << "the relay took a level";
  EXPECT_THAT(ended, ElementsAre(fought, fought));
}

}  // namespace
}  // namespace pelor::sandbox
