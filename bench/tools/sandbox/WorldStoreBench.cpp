#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/WorldStore.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::test {
namespace {

using sandbox::World;

/// The sample world with the veteran, who holds every hero and item and has every feature in use,
/// and a newcomer: the most that a player's world holds.
void makeWorld(World& world) {
  world.find(World::veteranServer, "fr01_g:veteran");
  world.create(World::newServer, "fr01_g:newcomer", "Ann", 0);
}

void encodeWorld(benchmark::State& state) {
  TestRuntime runtime;
  TestContent content;
  World world;
  makeWorld(world);
  std::size_t size = 0;
  for (auto _ : state) size = sandbox::encodeWorld(world, {}).size();
  state.counters["kb"] = static_cast<double>(size) / 1024;
  bench::describe(state, "the veteran's world, encoded as the sandbox keeps it after a request",
                  {"cpu_ms <= 0.25", "kb"});
}
BENCHMARK(encodeWorld)->Unit(benchmark::kMillisecond);

/// What a request that changes the world costs the sandbox that keeps it: encoding, writing under a
/// temporary name, syncing and renaming.
void keepChangedWorld(benchmark::State& state) {
  TestRuntime runtime;
  TestContent content;
  TemporaryFolder folder;
  World world;
  sandbox::Passport passport;
  makeWorld(world);
  const auto store = make<sandbox::WorldStore>(folder.path() / "world", world, passport);
  const auto newcomer = world.find(World::newServer, "fr01_g:newcomer");
  for (auto _ : state) {
    ++newcomer->player->Money;
    store->save();
  }
  bench::describe(state, "the veteran's world, kept after a request that changed it",
                  {"real_ms <= 10"});
}
BENCHMARK(keepChangedWorld)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pelor::test
