/*
 * Times the headless fight simulator in two ways. One benchmark plays a five-against-five fight
 * from file through FightPlayer on each iteration and reports simulated time against measured
 * time. The other keeps a single fight open and steps it by almost nothing, to price an idle
 * frame. Both load the fight before the allocation count begins, so reading files does not enter
 * the figures.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/base/Folders.h"
#include "tools/fight/FightPlayer.h"
#include "tools/fight/HeadlessHost.h"

namespace pelor::fight {
namespace {

constexpr double frameSeconds = 1.0 / 60;

FightFile loadFight(const std::string& name) {
  const std::string folder = test::sourcePath("tests/game/simulator/fights/effects/");
  loadGameData(folder + "data");
  return FightFile::load(folder + name + ".json");
}

/// The whole fight, from its set-up to its disposal, with its events pumped through the bridge.
void fiveAgainstFive(benchmark::State& state, const char* name) {
  bench::describe(state, "a whole fight of five against five, against real time",
                  {"timesRealTime >= 10000"});
  const FightFile fight = loadFight(name);

  double fightSeconds = 0;
  // Constructed after loading and destroyed after the loop, when it writes its counter.
  const bench::CountAllocations allocations(state);
  for (auto _ : state)
    fightSeconds += make<FightPlayer>(fight, nullptr, frameSeconds)->play() / 1000.0;
  // As a rate the sum is divided by the measured time: 100 s of fight played in 10 ms gives 10000.
  state.counters["timesRealTime"] = benchmark::Counter(fightSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(fiveAgainstFive, ladder, "ladder")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fiveAgainstFive, guildDungeon, "guild-dungeon")->Unit(benchmark::kMillisecond);

void frameWithNothingDue(benchmark::State& state) {
  bench::describe(state, "a fight's frame with nothing due", {"allocations <= 0"});
  const auto host = make<HeadlessHost>();
  const auto bridge = make<LocalServerAPI>();
  const auto combat = make<sim::ProxyCombatManager>(host, bridge, loadFight("ladder").info);

  const bench::CountAllocations allocations(state);
  for (auto _ : state) {
    // A million such steps add up to only 0.001, so the fight's clock hardly moves.
    host->advanceTime(1e-9);
    bridge->pump();
  }
}
BENCHMARK(frameWithNothingDue);

}  // namespace
}  // namespace pelor::fight
