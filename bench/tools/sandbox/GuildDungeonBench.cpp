#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "game/records/GuildDungeonDD.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::test {
namespace {

using sandbox::GuildHall;

constexpr int registering = 1;
constexpr int fighting = 2;
/// The sample's first dungeon, open at every guild level.
constexpr int vault = 1;
constexpr std::size_t teamSize = 5;

/// What the sandbox does as the dungeons' window opens while the relays are fought by the clock:
/// it finds whether each relay is over by now, which plays its fights through, and answers with
/// the dungeons' cards. The veteran's guild has its two dungeons open; the veteran registered its
/// first five heroes for the first, and a townsperson of the guild a team for each, as the
/// calendar's registration has them; the fights have just begun, so every fight lies ahead. The
/// answer stands between the window's first frame and its cards, and in the journeys and the
/// benchmarks, where the sandbox serves from the client's thread, in one of the client's frames: it
/// must fit in one.
void guildDungeonsOpenedWhileTheRelaysRun(benchmark::State& state) {
  TestRuntime runtime;
  TestContent content;
  sandbox::SandboxClient client;
  client.visit->serverId = sandbox::World::veteranServer;
  client.visit->character = client.world.find(sandbox::World::veteranServer, "vet");
  GuildHall& guild = *sandbox::guildOf(*client.visit);
  sandbox::setGuildDungeonPhase(*client.visit, guild, registering);
  client.flush();
  std::vector<int> heroes;
  for (const auto& role : client.visit->character->roles) {
    if (heroes.size() < teamSize) heroes.push_back(role->RoleId);
  }
  int registered = -1;
  client.rpc->ApplyGuildCombat(vault, heroes).callback(client.owner, [&](int result) {
    registered = result;
  });
  client.flush();
  int teams = registered == 0 ? 1 : 0;
  auto& event = sandbox::dungeonsOf(client.world, guild);
  int dungeons = 0;
  for (sandbox::GuildDungeonRun* run : sandbox::openedGuildDungeons(event, guild)) {
    ++dungeons;
    if (sandbox::townspersonRegisters(*client.visit, guild, *run)) ++teams;
  }
  sandbox::setGuildDungeonPhase(*client.visit, guild, fighting);
  client.flush();

  std::size_t cards = 0;
  for (auto _ : state) {
    client.rpc->RequestGuildLevelInfor().callback(
        client.owner,
        [&](int, const RecordList<GuildDungeonDD>& list, int, int) { cards = list.size(); });
    client.flush();
  }
  if (registered != 0 || cards == 0) state.SkipWithError("no relay to run");
  state.counters["dungeons"] = dungeons;
  state.counters["teams"] = teams;
  bench::describe(state,
                  "the sandbox's answer to the dungeons' window opened as the relays' fights "
                  "begin, each relay played through by the clock",
                  {"cpu_ms <= 16", "dungeons", "teams"});
}
BENCHMARK(guildDungeonsOpenedWhileTheRelaysRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
