#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"

namespace pelor::test {
namespace {

/// A line of /proc/self/status in MB, such as the peak resident size "VmHWM".
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

/// The veteran's long session: 200 window openings, 50 fights and 20 reconnections, drawn through
/// GL while each window is up and every frame of each fight. Without a GPU, Mesa draws on the
/// processor and keeps the textures in the process, as it does for a player without one. The
/// figure is the peak resident memory of the whole process, the sandbox's share included, with
/// the resident memory at points on the way. Target: 250 MB. With the argument 0 nothing is
/// drawn, which tells the renderer's share from the rest; it is registered first so that it runs
/// first, as the peak is the process's and never comes down.
void longSessionPeakMemory(benchmark::State& state) {
  const bool draws = state.range(0) != 0;
  for (auto _ : state) {
    Journey journey;
    journey.enterAsVeteran();
    state.counters["rss_in_game_mb"] = statusMegabytes("VmRSS");
    LongRun run(journey);
    if (draws) {
      // The first picture gives the stage a GL device, which then draws every frame.
      journey.stage.picture();
      state.counters["rss_drawn_mb"] = statusMegabytes("VmRSS");
      const auto draw = [&] { journey.stage->render(); };
      run.walk().whileShown = draw;
      run.whileFighting = draw;
    }
    run.round();
    state.counters["rss_after_round_mb"] = statusMegabytes("VmRSS");
    run.play({.openings = 200, .fights = 50, .reconnects = 20});
    state.counters["rss_at_end_mb"] = statusMegabytes("VmRSS");
  }
  state.counters["peak_rss_mb"] = statusMegabytes("VmHWM");
  bench::describe(state,
                  draws ? "peak memory of a long session, drawn by the software renderer"
                        : "the same, not drawn",
                  draws ? std::initializer_list<std::string_view>{"peak_rss_mb <= 250"}
                        : std::initializer_list<std::string_view>{});
}
BENCHMARK(longSessionPeakMemory)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace pelor::test
