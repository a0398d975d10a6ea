#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/records/CombatRoleDB.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/rpc/LoopbackConnection.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(GuildDungeonTest, AFightIsWatchedOnlyWhileItRunsAndItsEndSharesTheSpoilsAndDamage) {
  dungeons();
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2);
  said.clear();
  phase(2);
  // The archive, for which no team registered, is not fought: its fight is over as it begins,
  // with nothing to watch and no results.
  EXPECT_THAT(said,
              ElementsAre("phase 2", "dungeon 1 state 2 teams 1", "dungeon 3 state 0 teams 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(archive)), 2);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  // The relay: the vault's keeper, then, once that fight has been played and counted down, the
  // second level, with the heroes registered there. A fallen boss drops its level's items, and
  // each fight counts the boxes of the levels that fell before it.
  std::vector<std::string> fights;
  rpc->handle_GuildCombat(owner, [&](int outcome, int, const RecordList<CombatRoleDB>& roles,
                                     auto&&, const RecordList<ResourceDB>& drops, int dropped) {
    int pieces = 0;
    for (const auto& drop : drops) pieces += drop->Type == 7 ? drop->Num.value() : 0;
    fights.push_back(
        fmt::format("{} with {}, {} boxes after {}", outcome, roles.size(), pieces, dropped));
  });
  runtime.advance(3000);
  flush();
  EXPECT_THAT(fights, ElementsAre("1 with 3, 6 boxes after 0"));
  runtime.advance(10'000);
  flush();
  EXPECT_EQ(fights.size(), 1u) << "not while the first may still be played";
  const auto stored = [this](int item) {
    const auto& store = guild().storehouse;
    const auto found = std::ranges::find(store, item, &ItemDB::Id);
    return found == store.end() ? 0 : (*found)->Num.value();
  };
  const int giftsBefore = stored(3101);
  const int elixirsBefore = stored(22);
  said.clear();
  runtime.advance(120'000);
  flush();
  EXPECT_THAT(fights, ElementsAre("1 with 3, 6 boxes after 0", "1 with 3, 10 boxes after 6"));
  // Its last boss fallen, the relay is over while the fights last: the dungeon offers its results
  // and nothing more to watch.
  EXPECT_THAT(said, ElementsAre("dungeon 1 state 0 teams 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2);
  said.clear();
  phase(0);
  EXPECT_THAT(said, ElementsAre("phase 0"));
  // The spoils are the storehouse's; the archive, which no team fought, drops none.
  EXPECT_EQ(stored(3101), giftsBefore + 2);
  EXPECT_EQ(stored(22), elixirsBefore + 2);
  std::size_t unfought = 99;
  rpc->RequestGuildCombatResult(archive).callback(
      owner, [&](int, int, const RecordList<ItemDB>& items, auto&&) { unfought = items.size(); });
  flush();
  EXPECT_EQ(unfought, 0u);
  RecordList<ItemDB> spoils;
  RecordList<PlayerDamageDB> ranking;
  rpc->RequestGuildCombatResult(vault).callback(
      owner,
      [&](int, int, const RecordList<ItemDB>& items, const RecordList<PlayerDamageDB>& damage) {
        spoils = items;
        ranking = damage;
      });
  flush();
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0]->player->Id, player().entityId);
  // Both vault levels' bundles, the traveller's gift twice.
  std::vector<std::string> items;
  for (const auto& item : spoils)
    items.push_back(fmt::format("{}x{}", item->Id.value(), item->Num.value()));
  EXPECT_THAT(items, ElementsAre("3101x2", "2x1", "22x2", "31x2", "3102x2", "3104x2", "41x3",
                                 "80x1", "23x1"));
  EXPECT_THAT(dungeons(), testing::Contains("dungeon 1 state 0 teams 0 mine 0"));
  EXPECT_THAT(unanswered, IsEmpty());
}

// One member watches the relay to its end; another, who registered first and looks at the window,
// never watches: it is told of the fight's end as it comes, its team freed, and it reads the same
// spoils and ranking, its own team's damage in it.
TEST_F(GuildDungeonTest, AMemberWhoNeverWatchedReadsTheResultsOfTheRelayThatAnotherWatched) {
  const auto connection = make<test::LoopbackConnection>();
  const auto otherRpc = make<CppServerAPI>(connection);
  const auto otherSession = make<server::ClientSession>(
      Callback<void(ByteView)>(connection, &test::LoopbackConnection::receive));
  connection->opened();
  const auto other = make<Visit>(world, passport, otherSession);
  other->serverId = World::veteranServer;
  other->character = world.create(World::veteranServer, "bo", "Bo", 0);
  serveCombat(*other);
  joinGuild(*visit, guild(), *other->character, 4);
  world.connected = [&] { return std::vector<Visit*>{visit.get(), other.get()}; };
  const auto flushBoth = [&] {
    for (int turn = 0; turn < 4; ++turn) {
      flush();
      connection->flush(0);
      const Bytes bytes = connection->takeWritten();
      if (!bytes.empty()) otherSession->receive(bytes);
    }
  };
  std::vector<std::string> heard;
  otherRpc->handle_UpdateGuildLevelInfos(owner, [&](const RecordList<GuildDungeonDD>& dungeons) {
    for (const auto& d : dungeons)
      heard.push_back(fmt::format("dungeon {} state {} mine {} ranked {}", d->Id.value(),
                                  d->State.value(), d->RolesId.size(), d->DamageList.size()));
  });
  const auto resultFor = [&](CppServerAPI& api) {
    std::string told;
    api.RequestGuildCombatResult(vault).callback(
        owner, [&](int, int progress, const RecordList<ItemDB>& items,
                   const RecordList<PlayerDamageDB>& damage) {
          told = fmt::format("level {}, {} spoils:", progress, items.size());
          for (const auto& entry : damage)
            told += fmt::format(" {} {}", entry->player->Name, entry->damage.value());
        });
    flushBoth();
    return told;
  };

  phase(1);
  int bosRegistered = 99;
  std::vector<int> bosTeam;
  for (const auto& role : other->character->roles) bosTeam.push_back(role->RoleId);
  bosTeam.resize(5, 0);
  otherRpc->ApplyGuildCombat(vault, bosTeam).callback(owner, [&](int r) { bosRegistered = r; });
  flushBoth();
  ASSERT_EQ(bosRegistered, 0);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  otherRpc->RequestGuildLevelInfor().callback(owner, [](int, auto&&...) {});
  flushBoth();
  // The watcher's window has closed for the fight.
  EXPECT_EQ(result(rpc->CancelUpdateGuildLevelInfos()), 0);
  const int giftsBefore = [&] {
    const auto found = std::ranges::find(guild().storehouse, 3101, &ItemDB::Id);
    return found == guild().storehouse.end() ? 0 : (*found)->Num.value();
  }();

  // What the sandbox keeps as the world changes.
  Bytes kept;
  world.onChange = {owner, [&] { kept = encodeWorld(world, {}); }};
  int fights = 0;
  bool relayOver = false;
  rpc->handle_GuildCombat(owner, [&](auto&&...) { ++fights; });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  heard.clear();
  for (int second = 0; second < 900 && !relayOver; ++second) {
    runtime.advance(1000);
    flushBoth();
    relayOver = !heard.empty();
  }
  ASSERT_TRUE(relayOver);
  EXPECT_GE(fights, 2);
  EXPECT_THAT(heard, ElementsAre("dungeon 1 state 0 mine 0 ranked 2"));
  // The end is kept at once: a sandbox stopped before the next request finds it after a restart.
  {
    World restarted;
    decodeWorld(kept, restarted);
    const GuildHall* hall = findGuild(restarted, World::veteranServer, player().GuildId);
    ASSERT_TRUE(hall);
    const GuildDungeonRun& run = dungeonsOf(restarted, *hall).dungeons.front();
    EXPECT_EQ(run.state, 0);
    EXPECT_EQ(run.damage.size(), 2u);
  }
  world.onChange = nullptr;

  const std::string watched = resultFor(*rpc);
  EXPECT_THAT(watched, testing::StartsWith("level 2, 9 spoils:"));
  EXPECT_EQ(resultFor(*otherRpc), watched);
  const auto& ranking = dungeonsOf(world, guild()).dungeons.front().damage;
  ASSERT_EQ(ranking.size(), 2u);
  const auto bos = std::ranges::find(ranking, other->player().entityId,
                                     [](const auto& entry) { return entry->player->Id; });
  ASSERT_NE(bos, ranking.end());
  EXPECT_GT((*bos)->damage.value(), 0) << "Bo's team fought first";
  int bosWatch = 99;
  otherRpc->RegisterGuildLevel(vault).callback(owner, [&](int r, auto&&...) { bosWatch = r; });
  flushBoth();
  EXPECT_EQ(bosWatch, 2) << "the fight is over";

  // The fight's end at the phase's end adds nothing: the spoils went to the storehouse once.
  phase(0);
  const auto found = std::ranges::find(guild().storehouse, 3101, &ItemDB::Id);
  const int gifts = found == guild().storehouse.end() ? 0 : (*found)->Num.value();
  EXPECT_EQ(gifts - giftsBefore, 2);
  EXPECT_EQ(resultFor(*otherRpc), watched);

  world.connected = nullptr;
  otherRpc->dispose();
  otherSession->dispose();
  other->dispose();
}

// A client that leaves the relay hears no more of it, while the relay goes on by the server's
// clock: watched again, also by a sandbox restarted from the world kept before, it is joined at the
// fight that the clock has come to, and once its fights are over by the clock it has ended with
// the results of the fights that it ran, as when it was watched through.
TEST_F(GuildDungeonTest, ALeftRelayGoesOnByTheClockAndIsJoinedAgainWhereItStands) {
  dungeons();
  std::vector<int> dropped;
  std::vector<std::int64_t> sentAt;
  rpc->handle_GuildCombat(owner, [&](int, int, auto&&, auto&&, auto&&, int boxes) {
    dropped.push_back(boxes);
    sentAt.push_back(world.nowMillis());
  });
  const auto fightFrom = [&](int seed) {
    phase(0);
    phase(1);
    EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
    dungeonsOf(world, guild()).dungeons.front().relaySeed = seed;
    phase(2);
    return world.nowMillis();
  };
  // The relay watched through from its start: its fights come as the clock runs them, each after
  // the cover's few seconds.
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  const std::int64_t firstStart = world.nowMillis();
  GuildDungeonRun& run = dungeonsOf(world, guild()).dungeons.front();
  EXPECT_EQ(run.relayStart, firstStart);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  const int seed = run.relaySeed;
  for (int second = 0; second < 300 && dropped.size() < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_THAT(dropped, ElementsAre(0, 6));
  // When the second fight begins after the relay's start.
  const std::int64_t secondFight = sentAt[1] - sentAt[0];
  runtime.advance(300'000);
  flush();
  ASSERT_EQ(run.damage.size(), 1u);
  const int watched = run.damage.front()->damage.value();

  // Left after its first fight.
  dropped.clear();
  const std::int64_t start = fightFrom(seed);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  const Bytes kept = encodeWorld(world, {});
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  runtime.advance(start + secondFight + 1000 - world.nowMillis());
  flush();
  EXPECT_THAT(dropped, ElementsAre(0)) << "nothing more is sent to a client that left";

  // Its second fight has begun by the clock: that is where it is joined.
  SandboxClient restarted;
  restartAsTheVeteran(restarted, kept);
  for (SandboxClient* client : {static_cast<SandboxClient*>(this), &restarted}) {
    std::string joined;
    client->rpc->RegisterGuildLevel(vault).callback(
        client->owner, [&](int code, int first, int level, auto&&, int begins) {
          joined = fmt::format("{} at team {} level {}, in {} s", code, first, level,
                               begins - client->world.now());
        });
    client->flush();
    EXPECT_EQ(joined, "0 at team 0 level 1, in 3 s");
  }
  runtime.advance(3000);
  flush();
  EXPECT_THAT(dropped, ElementsAre(0, 6)) << "the second level, after the first one's six boxes";

  EXPECT_EQ(run.state, 0) << "its last fight sent, the relay is over";
  ASSERT_EQ(run.damage.size(), 1u);
  EXPECT_EQ(run.damage.front()->damage.value(), watched);

  // Left after its first fight: it ends as its fights are over by the clock, unwatched, and the
  // window that looks at the dungeons is told so, its card offering the results of the fights
  // that it ran unseen; come back then, the fight is over.
  fightFrom(seed);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  said.clear();
  runtime.advance(300'000);
  flush();
  EXPECT_EQ(run.state, 0);
  EXPECT_THAT(said, ElementsAre("dungeon 1 state 0 teams 0"));
  ASSERT_EQ(run.damage.size(), 1u);
  EXPECT_EQ(run.damage.front()->damage.value(), watched);
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2);

  // The same relay fought through unseen deals as much over its two fights.
  fightFrom(seed);
  phase(0);
  ASSERT_EQ(run.damage.size(), 1u);
  EXPECT_EQ(run.damage.front()->damage.value(), watched);
}

// The operator ends the event and begins another while a client still watches the last one's
// relay: that relay's end says nothing of the new fight.
TEST_F(GuildDungeonTest, ARelayOfAnEndedFightLeavesTheNextFightAsItIs) {
  dungeons();
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  int fights = 0;
  rpc->handle_GuildCombat(owner, [&](auto&&...) { ++fights; });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  ASSERT_EQ(fights, 1);
  phase(0);
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {104, 105, 0, 0, 0})), 0);
  phase(2);
  for (int second = 0; second < 300 && fights < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights, 2) << "the old relay's last fight";
  EXPECT_THAT(dungeons(), testing::Contains("dungeon 1 state 2 teams 1 mine 2"));
}

}  // namespace
}  // namespace pelor::sandbox
