#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The sample world's dungeons: the vault at guild level 1, the spire at 5, the archive at 2 with
// heroes from level 20. The veteran's guild is of level 2.
constexpr int vault = 1;
constexpr int archive = 3;

/// The veteran, in its guild, with what the dungeons' requests and pushes say.
class GuildDungeonTest : public testing::Test, public SandboxClient {
 protected:
  GuildDungeonTest() {
    visit->serverId = World::veteranServer;
    visit->character = world.find(World::veteranServer, "vet");
    player().Gold = 100;
    rpc->handle_UpdateGuildDungeonState(
        owner, [this](int phase) { said.push_back(fmt::format("phase {}", phase)); });
    rpc->handle_UpdateGuildLevelInfos(owner, [this](const RecordList<GuildDungeonDD>& dungeons) {
      for (const auto& d : dungeons)
        said.push_back(fmt::format("dungeon {} state {} teams {}", d->Id.value(), d->State.value(),
                                   d->TeamSize.value()));
    });
    rpc->handle_UpdateGuildLevelTeams(owner, [this](const RecordList<IntInt>& teams) {
      for (const auto& t : teams)
        said.push_back(fmt::format("dungeon {} teams {}", t->iVal1.value(), t->iVal2.value()));
    });
  }

  GuildHall& guild() { return *guildOf(*visit); }
  void phase(int to) {
    setGuildDungeonPhase(*visit, guild(), to);
    flush();
  }
  /// The dungeons' states as the opening reply tells them.
  std::vector<std::string> dungeons() {
    std::vector<std::string> states;
    rpc->RequestGuildLevelInfor().callback(
        owner, [&](int result, const RecordList<GuildDungeonDD>& list, int count, int cooldown) {
          states.push_back(fmt::format("{} inspired {} until {}", result, count, cooldown));
          for (const auto& d : list)
            states.push_back(fmt::format("dungeon {} state {} teams {} mine {}", d->Id.value(),
                                         d->State.value(), d->TeamSize.value(), d->RolesId.size()));
        });
    flush();
    return states;
  }
  int result(auto&& call) {
    int code = 99;
    call.callback(owner, [&code](int result, auto&&...) { code = result; });
    flush();
    return code;
  }
  int heroLevel(int roleId) {
    for (const auto& role : visit->character->roles) {
      if (role->RoleId == roleId) return role->Level;
    }
    return 0;
  }

  test::TestRuntime runtime;
  test::TestContent content;
  std::vector<std::string> said;
};

TEST_F(GuildDungeonTest, RegistrationOpensWithThePhaseAndHoldsEachHeroInOneDungeon) {
  // The spire is above the guild's level, and nothing is open yet.
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 2);
  phase(1);
  EXPECT_THAT(said,
              ElementsAre("phase 1", "dungeon 1 state 1 teams 0", "dungeon 3 state 1 teams 0"));
  said.clear();

  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {102, 103, 0, 0, 0})), 3)
      << "102 is in the vault";
  for (auto& role : visit->character->roles) {
    if (role->RoleId == 104) role->Level = 19;
  }
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {103, 104, 0, 0, 0})), 4) << "104 is too low";
  EXPECT_GE(heroLevel(103), 20);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {103, 0, 0, 0, 0})), 0);
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 1", "dungeon 3 teams 1"));
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 1 teams 1 mine 2",
                                      "dungeon 3 state 1 teams 1 mine 1"));

  said.clear();
  EXPECT_EQ(result(rpc->RecallGuildCombatRoles(archive)), 0);
  EXPECT_EQ(result(rpc->RecallGuildCombatRoles(archive)), 5);
  EXPECT_THAT(said, ElementsAre("dungeon 3 teams 0"));
  EXPECT_THAT(visit->character->guildTeam, IsEmpty()) << "the recalled team must not fight";

  // Told no more, the client hears no pushes, and a dungeon left out is in no answer.
  EXPECT_EQ(result(rpc->CancelUpdateGuildLevelInfos()), 0);
  said.clear();
  phase(2);
  EXPECT_THAT(said, ElementsAre("phase 2"));
  dungeonsOf(world, guild()).leftOut = archive;
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 2 teams 1 mine 2"));
}

// A townsperson's heroes serve in one dungeon of an event too, so the operator's registration and
// the calendar's sign-up each take a townsperson who serves nowhere yet (S2.Rowan fielded his five
// in the vault and the archive), of the level that the dungeon takes.
TEST_F(GuildDungeonTest, ATownspersonServesInOneDungeonOfAnEvent) {
  phase(1);
  const auto members = [&](const GuildDungeonRun& run) {
    std::vector<EntityId> ids;
    for (const auto& team : run.teams) ids.push_back(team.member);
    return ids;
  };
  GuildDungeonRun& inVault = *guildDungeonOf(dungeonsOf(world, guild()), guild(), vault);
  GuildDungeonRun& inArchive = *guildDungeonOf(dungeonsOf(world, guild()), guild(), archive);
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inVault));
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inArchive));
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inVault));
  const auto vaults = members(inVault);
  const auto archives = members(inArchive);
  ASSERT_EQ(vaults.size(), 2u);
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_NE(vaults[0], vaults[1]);
  EXPECT_THAT(vaults, testing::Not(testing::Contains(archives[0])));
  const auto member = [&](EntityId id) { return memberOf(guild(), id); };
  EXPECT_GE(member(archives[0])->Level, 20) << "the archive's heroes are of level 20 or more";

  // Until none is left to register: each of the others serves once.
  while (townspersonRegisters(*visit, guild(), inArchive)) {
  }
  std::set<std::uint64_t> serving;
  for (const auto& run : {inVault, inArchive}) {
    for (const EntityId id : members(run)) EXPECT_TRUE(serving.insert(id.value()).second);
  }
  EXPECT_GT(serving.size(), 3u);
}

TEST_F(GuildDungeonTest,
       InspirationCostsGoldAndIsRefusedOutOfRegistrationAtTheMostAndWhileItCools) {
  // What the window cannot tell is said by the server's prompt: gold short, the fights begun, whose
  // relay keeps the inspiration that it began with, and what another member's inspiration did.
  std::vector<std::string> prompts;
  rpc->handle_GamePrompt(owner, [&](int id, const std::vector<std::string>& arguments) {
    prompts.push_back(fmt::format("{} {}", id, fmt::join(arguments, ",")));
  });
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 2);
  phase(1);
  int count = 0;
  int cooldown = 0;
  rpc->GuildDungeonInspire().callback(owner, [&](int result, int c, int end) {
    EXPECT_EQ(result, 0);
    count = c;
    cooldown = end;
  });
  flush();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(cooldown, world.now() + 60);
  EXPECT_EQ(player().Gold, 80);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 4);
  for (int i = 2; i <= 5; ++i) {
    world.advance(60'000);
    EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0) << i;
  }
  world.advance(60'000);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 3);
  EXPECT_EQ(player().Gold, 0);
  EXPECT_THAT(dungeons().front(), "0 inspired 5 until " + std::to_string(cooldown + 240));

  phase(0);
  phase(1);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 5);
  player().Gold = 20;
  phase(2);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 6);
  EXPECT_EQ(player().Gold, 20);
  EXPECT_THAT(prompts, ElementsAre("9404 ", "9403 ", "9402 20,0", "9401 "));
}

// With the fights begun no inspiration is taken, so its cooldown no longer runs: the window's
// button stops counting down where it was counting an inspiration of the registration down.
TEST_F(GuildDungeonTest, TheInspirationsCooldownEndsAsTheFightsBegin) {
  phase(1);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0);
  EXPECT_EQ(dungeons().front(), "0 inspired 1 until " + std::to_string(world.now() + 60));
  phase(2);
  EXPECT_EQ(dungeons().front(), "0 inspired 1 until 0");
}

// The guild's inspirations add up, five at the most, and every team of the relay fights with its
// heroes' hit points, attacks and defences raised by as many percent.
TEST_F(GuildDungeonTest, TheGuildsInspirationsMakeEveryTeamOfTheRelayTheStronger) {
  dungeons();
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0) << i;
    world.advance(60'000);
  }
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  dungeonsOf(world, hall).inspirations.push_back({.member = (*townsperson)->Id, .count = 1});
  EXPECT_EQ(dungeons().front(), "0 inspired 4 until " + std::to_string(world.now()));
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 3) << "the guild is inspired five times";
  phase(2);

  RecordList<CombatRoleDB> fought;
  rpc->handle_GuildCombat(owner, [&](int, int, const RecordList<CombatRoleDB>& roles, auto&&...) {
    if (fought.empty()) fought = roles;
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  const std::vector<int> lineUp = {101, 102, 103};
  const auto asTheyStand = combatRoles(*visit->character, lineUp);
  ASSERT_EQ(fought.size(), asTheyStand.size());
  for (std::size_t hero = 0; hero < fought.size(); ++hero) {
    for (std::size_t id = 0; id < fought[hero]->props.size(); ++id) {
      const int own = asTheyStand[hero]->props[id].value();
      using namespace PropConst;
      const bool raised = id == UNIT_PROP_MaxHp || id == UNIT_PROP_PhysicalAttack ||
                          id == UNIT_PROP_PhysicalDefense || id == UNIT_PROP_MagicAttack ||
                          id == UNIT_PROP_MagicDefense;
      EXPECT_EQ(fought[hero]->props[id].value(), raised ? own * 105 / 100 : own)
          << "hero " << hero << " property " << id;
    }
  }
}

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
  decodeWorld(kept, restarted.world);
  restarted.visit->serverId = World::veteranServer;
  restarted.visit->character = restarted.world.find(World::veteranServer, "vet");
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

// A team that falls leaves its level's foes as wounded as it left them: the next team meets them
// so, watched on, fought through unseen or joined again in the next team's fight, where the foes
// stood whole again for each team.
TEST_F(GuildDungeonTest, TheNextTeamMeetsTheFoesAsTheFallenTeamLeftThem) {
  dungeons();
  phase(1);
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  (*townsperson)->Level = 3;
  GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
  run.teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  std::vector<std::string> fights;
  std::vector<std::int64_t> sentAt;
  rpc->handle_GuildCombat(owner, [&](int outcome, int, const RecordList<CombatRoleDB>&,
                                     const RecordList<RoleDyncDB>& foes, auto&&...) {
    std::vector<std::string> states;
    for (const auto& foe : foes)
      states.push_back(fmt::format("{} at {}", foe->RoleId.value(), foe->HpRate.value()));
    fights.push_back(fmt::format("{}: {}", outcome, fmt::join(states, ", ")));
    sentAt.push_back(world.nowMillis());
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  const int seed = run.relaySeed;
  runtime.advance(3000);
  flush();
  runtime.advance(300'000);
  flush();
  ASSERT_GE(fights.size(), 2u);
  ASSERT_EQ(fights[0].substr(0, 2), "2:") << "the townsperson's team falls";
  const std::vector<std::string> watched = fights;
  EXPECT_NE(watched[1].substr(2), watched[0].substr(2));
  const auto ranking = [&] {
    std::vector<std::string> dealt;
    for (const auto& entry : run.damage)
      dealt.push_back(fmt::format("{} {}", entry->player->Name, entry->damage.value()));
    return dealt;
  };
  const std::vector<std::string> watchedRanking = ranking();
  ASSERT_EQ(watchedRanking.size(), 2u);
  const auto again = [&] {
    phase(0);
    phase(1);
    run.teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
    EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
    // The seed of the relay watched.
    run.relaySeed = seed;
    phase(2);
  };

  // The same relay fought through unseen ranks its teams as the one watched.
  again();
  phase(0);
  EXPECT_EQ(ranking(), watchedRanking);

  // The same relay, left after the fallen team's fight and joined again once the clock has
  // brought it to the next team's, also by a sandbox restarted from the world kept as the fallen
  // team's fight was sent.
  const std::int64_t nextTeamsFight = sentAt[1] - sentAt[0];
  again();
  const std::int64_t start = world.nowMillis();
  fights.clear();
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  const Bytes kept = encodeWorld(world, {});
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  runtime.advance(start + nextTeamsFight + 1000 - world.nowMillis());
  flush();
  SandboxClient restarted;
  decodeWorld(kept, restarted.world);
  restarted.visit->serverId = World::veteranServer;
  restarted.visit->character = restarted.world.find(World::veteranServer, "vet");
  std::vector<std::string> afterRestart;
  restarted.rpc->handle_GuildCombat(
      restarted.owner, [&](int outcome, int, const RecordList<CombatRoleDB>&,
                           const RecordList<RoleDyncDB>& foes, auto&&...) {
        std::vector<std::string> states;
        for (const auto& foe : foes)
          states.push_back(fmt::format("{} at {}", foe->RoleId.value(), foe->HpRate.value()));
        afterRestart.push_back(fmt::format("{}: {}", outcome, fmt::join(states, ", ")));
      });
  for (SandboxClient* client : {static_cast<SandboxClient*>(this), &restarted}) {
    std::string joined;
    client->rpc->RegisterGuildLevel(vault).callback(
        client->owner, [&](int code, int first, int level, auto&&...) {
          joined = fmt::format("{} at team {} level {}", code, first, level);
        });
    client->flush();
    EXPECT_EQ(joined, "0 at team 1 level 0");
  }
  runtime.advance(3000);
  flush();
  restarted.flush();
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[1], watched[1]);
  EXPECT_THAT(afterRestart, ElementsAre(watched[1]));
}

// The relay fields the teams registered as its fights began, as they stood then: a member who
// leaves the guild afterwards, or whose heroes grow, leaves its course as it was.
TEST_F(GuildDungeonTest, TheRelayFieldsTheTeamsAsTheyStoodWhenItsFightsBegan) {
  dungeons();
  phase(1);
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  (*townsperson)->Level = 1;
  const EntityId gone = (*townsperson)->Id;
  dungeonsOf(world, hall).dungeons.front().teams.push_back({.member = gone, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  const int levelThen = heroLevel(101);
  std::erase_if(hall.members, [&](const auto& member) { return member->Id == gone; });
  for (const auto& role : visit->character->roles) {
    if (role->RoleId == 101) role->Level = role->Level + 10;
  }

  std::vector<std::string> fighters;
  rpc->RegisterGuildLevel(vault).callback(owner, [&](int code, int, int,
                                                     const RecordList<GuildCombatDB>& relay, int) {
    EXPECT_EQ(code, 0);
    for (const auto& fighter : relay)
      fighters.push_back(fighter->PlayerId == gone ? std::string("the one gone") : fighter->Name);
  });
  flush();
  EXPECT_THAT(fighters, ElementsAre("the one gone", player().Name));
  std::vector<std::string> fights;
  rpc->handle_GuildCombat(
      owner, [&](int outcome, int, const RecordList<CombatRoleDB>& heroes, auto&&...) {
        fights.push_back(fmt::format("{} with {} at {}", outcome, heroes.front()->roleId.value(),
                                     heroes.front()->level.value()));
      });
  for (int second = 0; second < 300 && fights.size() < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[0], "2 with 105 at 1") << "the lone hero of the one gone falls";
  EXPECT_EQ(fights[1].substr(2), fmt::format("with 101 at {}", levelThen));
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

TEST_F(GuildDungeonTest, TheRelayFieldsEveryRegisteredTeamInTurnFromTheLevelWhereTheLastFell) {
  dungeons();
  phase(1);
  // A townsperson of level 1 registers a hero first, then the veteran, whose team takes both
  // levels.
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  (*townsperson)->Level = 1;
  GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
  ASSERT_EQ(run.id, vault);
  run.teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);

  std::vector<std::string> fighters;
  rpc->RegisterGuildLevel(vault).callback(
      owner, [&](int result, int first, int level, const RecordList<GuildCombatDB>& relay, int) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(level, 0);
        for (const auto& fighter : relay)
          fighters.push_back(fmt::format("{} level {}", fighter->Name, fighter->Level.value()));
      });
  std::vector<std::string> fights;
  rpc->handle_GuildCombat(owner, [&](int outcome, int, const RecordList<CombatRoleDB>& roles,
                                     auto&&, const RecordList<ResourceDB>&, int dropped) {
    fights.push_back(fmt::format("{} with {} of level {}, after {}", outcome, roles.size(),
                                 roles.front()->level.value(), dropped));
  });
  flush();
  EXPECT_THAT(fighters,
              ElementsAre(fmt::format("{} level 1", (*townsperson)->Name),
                          fmt::format("{} level {}", player().Name, player().Level.value())));
  // The townsperson's band falls at the first level, which the veteran's takes, and the second.
  for (int second = 0; second < 600 && fights.size() < 3; ++second) {
    runtime.advance(1000);
    flush();
  }
  EXPECT_THAT(fights, ElementsAre("2 with 1 of level 1, after 0",
                                  fmt::format("1 with 3 of level {}, after 0", heroLevel(101)),
                                  fmt::format("1 with 3 of level {}, after 6", heroLevel(101))));
  runtime.advance(300'000);
  flush();
  EXPECT_EQ(fights.size(), 3u) << "the relay ends with the dungeon's last level";
}

TEST_F(GuildDungeonTest, ATeamThatTheRelayNeverFieldedDealtNoDamage) {
  dungeons();
  phase(1);
  // The veteran registers first and its team takes both levels: the townsperson after it never
  // fights.
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = (*townsperson)->Id, .roles = {101, 102, 103, 104, 105}});
  phase(2);
  int fights = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, auto&&...) {
    EXPECT_EQ(outcome, 1);
    ++fights;
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  for (int second = 0; second < 600 && fights < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights, 2);
  phase(0);

  std::vector<std::string> ranking;
  for (const auto& entry : dungeonsOf(world, hall).dungeons.front().damage)
    ranking.push_back(fmt::format("{} {}", entry->player->Name, entry->damage.value() > 0));
  EXPECT_THAT(ranking, ElementsAre(fmt::format("{} true", player().Name),
                                   fmt::format("{} false", (*townsperson)->Name)));
}

// The ranking is of the damage that the relay's fights dealt, the fights that the watcher saw: each
// pushed fight, played again as the client plays it, deals what the ranking credits to its team.
TEST_F(GuildDungeonTest, TheDamageRankingIsWhatTheRelaysFightsDealt) {
  dungeons();
  phase(1);
  // A townsperson of level 1 whose lone hero falls at the first level, then the veteran's three,
  // who take both.
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  (*townsperson)->Level = 1;
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);

  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(vault);
  std::vector<std::int64_t> dealt;  // by team, in the relay's order
  std::size_t team = 0;
  std::size_t level = 0;
  int fights = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, int seed, const RecordList<CombatRoleDB>& roles,
                                     const RecordList<RoleDyncDB>& enemies, auto&&...) {
    ++fights;
    ASSERT_LT(level, levels.size());
    const auto row = SheetDungeonLevelData::findByPK(levels[level]->LevelId);
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
    info->levelType = Enums::DungeonLevelType_GuildDungeon;
    info->dungeonId = row ? row->DungeonId : 0;
    info->isServerCombat = true;
    info->isSendServer = false;
    info->randomSeed = seed;
    info->attackRoles = roles;
    info->defendDyncRoles = enemies;
    const auto played = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
    played->play();
    EXPECT_EQ(played->result(), outcome);
    if (dealt.size() <= team) dealt.resize(team + 1);
    dealt[team] += played->dealt();
    if (outcome == 1) {
      ++level;
    } else {
      ++team;
    }
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  const int seed = dungeonsOf(world, hall).dungeons.front().relaySeed;
  for (int second = 0; second < 600 && fights < 3; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights, 3);
  ASSERT_EQ(dealt.size(), 2u);

  RecordList<PlayerDamageDB> ranking;
  rpc->RequestGuildCombatResult(vault).callback(
      owner, [&](int, int, auto&&, const RecordList<PlayerDamageDB>& damage) { ranking = damage; });
  flush();
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0]->player->Id, player().entityId);
  EXPECT_EQ(ranking[0]->damage.value(), dealt[1]);
  EXPECT_EQ(ranking[1]->player->Id, (*townsperson)->Id);
  EXPECT_EQ(ranking[1]->damage.value(), dealt[0]);
  EXPECT_GT(dealt[0], 0) << "the lone hero struck before it fell";
  // Kept as it was to the fight's end, and after.
  phase(0);
  const auto& kept = dungeonsOf(world, hall).dungeons.front().damage;
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->damage.value(), dealt[1]);
  EXPECT_EQ(kept[1]->damage.value(), dealt[0]);

  // The same relay, from the same seed, fought through unseen: its fights deal as much, and the
  // ranking says so.
  phase(1);
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = (*townsperson)->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  dungeonsOf(world, hall).dungeons.front().relaySeed = seed;
  phase(2);
  phase(0);
  const auto& unseen = dungeonsOf(world, hall).dungeons.front().damage;
  ASSERT_EQ(unseen.size(), 2u);
  EXPECT_EQ(unseen[0]->player->Id, player().entityId);
  EXPECT_EQ(unseen[0]->damage.value(), dealt[1]);
  EXPECT_EQ(unseen[1]->damage.value(), dealt[0]);
}

// The result follows the relay: one in which every team fell at the first level reached it and
// drops nothing, one that no team fought reached none, and a team after one that took every level
// fought no dungeon.
TEST_F(GuildDungeonTest, TheResultAndTheSpoilsAreThoseOfTheLevelsThatTheRelayTook) {
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  const auto progressOf = [&] {
    std::string told;
    rpc->RequestGuildCombatResult(vault).callback(
        owner, [&](int, int progress, const RecordList<ItemDB>& items, auto&&) {
          told = fmt::format("level {}, {} spoils", progress, items.size());
        });
    flush();
    return told;
  };
  const auto dungeonsFought = [&] {
    return visit->character->spanTally.times[static_cast<int>(SpanScore::DungeonFought)];
  };
  struct Case {
    const char* what;
    int townsLevel;
    std::vector<int> townsTeam;
    bool veteranRegisters;
    const char* told;
    int veteranFought;
  };
  for (const Case& c : {Case{"a lone townsperson's hero of level 1 falls at once",
                             1,
                             {105},
                             false,
                             "level 1, 0 spoils",
                             0},
                        Case{"no team registered", 1, {}, false, "level 0, 0 spoils", 0},
                        Case{"a townsperson of level 60 takes both levels before the veteran",
                             60,
                             {101, 102, 103, 104, 105},
                             true,
                             "level 2, 9 spoils",
                             0}}) {
    SCOPED_TRACE(c.what);
    dungeons();
    phase(1);
    (*townsperson)->Level = c.townsLevel;
    GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
    ASSERT_EQ(run.id, vault);
    if (!c.townsTeam.empty())
      run.teams.push_back({.member = (*townsperson)->Id, .roles = c.townsTeam});
    if (c.veteranRegisters) {
      EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
    }
    const auto storeBefore = hall.storehouse.size();
    const int foughtBefore = dungeonsFought();
    phase(2);
    // Asked while the fight goes on, unwatched, and after its end.
    EXPECT_EQ(progressOf(), c.told);
    phase(0);
    EXPECT_EQ(progressOf(), c.told);
    EXPECT_EQ(dungeonsFought() - foughtBefore, c.veteranFought);
    if (std::string_view(c.told).ends_with(" 0 spoils")) {
      EXPECT_EQ(hall.storehouse.size(), storeBefore);
    }
  }
}

// A restart while a dungeon is fought changes nothing of its relay: the result asked before it and
// after it tell one course, however the relay's luck goes.
TEST_F(GuildDungeonTest, ARestartDuringTheFightKeepsTheCourseOfItsRelay) {
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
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
    (*townsperson)->Level = 1;
    dungeonsOf(world, hall)
        .dungeons.front()
        .teams.push_back({.member = (*townsperson)->Id, .roles = {101, 102, 103}});
    phase(2);
    const std::string before = resultOf(*this);
    SandboxClient restarted;
    decodeWorld(encodeWorld(world, {}), restarted.world);
    restarted.visit->serverId = World::veteranServer;
    restarted.visit->character = restarted.world.find(World::veteranServer, "vet");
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
    decodeWorld(encodeWorld(world, {}, version), restarted.world);
    restarted.visit->serverId = World::veteranServer;
    restarted.visit->character = restarted.world.find(World::veteranServer, "vet");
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

// A watcher who leaves after the relay's first fight has seen the course that the result then
// tells, fought through unseen: the vault's first level taken, or the lone team fallen at it.
TEST_F(GuildDungeonTest, TheResultTellsTheRelayThatItsWatcherSaw) {
  GuildHall& hall = guild();
  const auto townsperson = std::ranges::find_if(
      hall.members, [&](const auto& member) { return !characterOf(world, member->Id); });
  ASSERT_NE(townsperson, hall.members.end());
  int seen = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, auto&&...) { seen = outcome; });
  std::set<int> outcomes;
  for (int relay = 0; relay < 8; ++relay) {
    SCOPED_TRACE(relay);
    dungeons();
    phase(1);
    (*townsperson)->Level = 1;
    dungeonsOf(world, hall)
        .dungeons.front()
        .teams.push_back({.member = (*townsperson)->Id, .roles = {101, 102, 103}});
    phase(2);
    seen = 0;
    EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
    runtime.advance(3000);
    flush();
    EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
    ASSERT_NE(seen, 0) << "the relay's first fight";
    int reached = 0;
    std::size_t spoils = 99;
    rpc->RequestGuildCombatResult(vault).callback(
        owner, [&](int, int progress, const RecordList<ItemDB>& items, auto&&) {
          reached = progress;
          spoils = items.size();
        });
    flush();
    EXPECT_EQ(reached, seen == 1 ? 2 : 1);
    EXPECT_EQ(spoils == 0, seen != 1);
    outcomes.insert(seen);
    phase(0);
  }
  EXPECT_EQ(outcomes.size(), 2u) << "the first fight is won in some relays and lost in others";
}

TEST_F(GuildDungeonTest, AWorldThatMovesByItselfRunsTheEventOnTuesdayThursdayAndSaturday) {
  // The test's clock: Monday noon (UTC, the test's zone). Monday has no event.
  constexpr std::int64_t hour = 3'600'000;
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  said.clear();
  world.advance(15 * hour + 59 * 60'000);  // Tuesday 03:59
  flush();
  EXPECT_THAT(said, IsEmpty());

  // Registration opens at 04:00 without the operator, and takes a team.
  world.advance(60'000);
  flush();
  EXPECT_THAT(said,
              ElementsAre("phase 1", "dungeon 1 state 1 teams 0", "dungeon 3 state 1 teams 0"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  said.clear();

  // The fight runs at 21:00, and is watched; an hour later it ends with its results. As the
  // registration closes, a townsperson signs up for each dungeon, after the player's team.
  world.advance(17 * hour);
  flush();
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 2", "dungeon 3 teams 1", "phase 2",
                                "dungeon 1 state 2 teams 2", "dungeon 3 state 2 teams 1"));
  std::vector<EntityId> relay;
  rpc->RegisterGuildLevel(vault).callback(
      owner, [&](int, int, int, const RecordList<GuildCombatDB>& fighters, int) {
        for (const auto& fighter : fighters) relay.push_back(fighter->PlayerId);
      });
  flush();
  ASSERT_EQ(relay.size(), 2u);
  EXPECT_EQ(relay[0], player().entityId);
  EXPECT_FALSE(characterOf(world, relay[1])) << "a townsperson";
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  said.clear();
  world.advance(hour);
  flush();
  // Each relay ends as its fights are over by the clock, well before 22:00 ends the event's.
  EXPECT_THAT(said,
              ElementsAre("dungeon 1 state 0 teams 0", "dungeon 3 state 0 teams 0", "phase 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2) << "the fight is over";
  EXPECT_FALSE(dungeonsOf(world, guild()).dungeons.front().damage.empty());

  // Wednesday holds nothing; an entry on Thursday's afternoon finds the registration open, and
  // one on Friday the event closed.
  said.clear();
  world.advance(24 * hour);
  flush();
  EXPECT_THAT(said, IsEmpty());
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 2);
  world.movesByItself = false;
  world.advance(16 * hour);  // Thursday 14:00, unseen
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, testing::Contains("phase 1"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);

  // An entry on Friday finds Thursday's fight fought, with its results.
  world.movesByItself = false;
  world.advance(20 * hour);
  world.movesByItself = true;
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 2", "dungeon 3 teams 1", "phase 2",
                                "dungeon 1 state 2 teams 2", "dungeon 3 state 2 teams 1", "phase 0",
                                "dungeon 1 state 0 teams 0", "dungeon 3 state 0 teams 0"));
  EXPECT_FALSE(dungeonsOf(world, guild()).dungeons.front().damage.empty());
}

// A member who first comes in during the calendar's fights finds the townsfolk's teams of the
// registration that no member saw, whether the event stood idle or at an operator's fight of
// another day; the next entry finds the same fight.
class GuildDungeonCalendarTest : public GuildDungeonTest,
                                 public testing::WithParamInterface<int> {};

TEST_P(GuildDungeonCalendarTest, AnEntryDuringTheFightsFindsTheTownsfolksTeamsOfARegistration) {
  phase(GetParam());                            // on Monday, which has no event
  world.advance(33 * 3'600'000 + 30 * 60'000);  // Tuesday 21:30, in a world still until now
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  flush();
  // Its relay has run from 21:00 by the server's clock, unseen, and is over: the cards offer its
  // results, those of the townsfolk's team, not a fight to watch.
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2);
  const auto& ranking = dungeonsOf(world, guild()).dungeons.front().damage;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_FALSE(characterOf(world, ranking.front()->player->Id)) << "a townsperson";
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 2"));
}

INSTANTIATE_TEST_SUITE_P(GuildDungeonTest, GuildDungeonCalendarTest, testing::Values(0, 2));

TEST_F(GuildDungeonTest, AnOperatorsFightOfTheDayGoesOnWithTheDaysTeamsAsTheCalendarsFightComes) {
  world.advance(32 * 3'600'000);  // Tuesday 20:00, in a world still until now
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  phase(2);
  world.advance(90 * 60'000);
  world.movesByItself = true;
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 2"));
  // Its relay has run from 20:00 and is over by now, with the results of the member's own team.
  EXPECT_EQ(dungeons().at(1), "dungeon 1 state 0 teams 0 mine 0");
  const auto& ranking = dungeonsOf(world, guild()).dungeons.front().damage;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking.front()->player->Id, player().entityId);
}

TEST_F(GuildDungeonTest, AStillWorldKeepsTheOperatorsPhaseOnAnyDay) {
  enterGuildDungeon(*visit);
  phase(2);
  world.advance(10 * 3'600'000);  // past Monday's 22:00
  flush();
  EXPECT_EQ(dungeonsOf(world, guild()).phase, 2);
  EXPECT_THAT(said, ElementsAre("phase 2"));
}

TEST_F(GuildDungeonTest, AMemberWhoJoinsDuringTheCalendarsRegistrationIsToldOfIt) {
  world.advance(22 * 3'600'000);  // Tuesday 10:00, in a world still until now
  world.movesByItself = true;
  GuildHall& hall = guild();
  leaveGuild(*visit, hall.id, player().entityId);
  joinGuild(*visit, hall, *visit->character, 1);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 1"));
  EXPECT_EQ(dungeonsOf(world, hall).phase, 1);
}

}  // namespace
}  // namespace pelor::sandbox
