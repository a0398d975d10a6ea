#include "bench/app/AtRest.h"

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {

void framesAtRest(benchmark::State& state, Journey& journey, std::string_view measured) {
  constexpr double kFrameSeconds = 1.0 / 60;
  std::vector<double> frames;
  int mostDrawCalls = 0;
  int drawn = 0;
  for (auto _ : state) {
    const double start = bench::threadMillis();
    journey.wait(kFrameSeconds);
    // Each frame drawn is shown, as the game's window swaps it. Unshown, a software renderer
    // gathers the commands of a hundred frames or so, some 30 MB, and draws and frees them in one
    // of them, which took 5 to 8 ms of this thread.
    if (journey.stage->render()) {
      journey.stage.present();
      ++drawn;
    }
    frames.push_back(bench::threadMillis() - start);
    mostDrawCalls = std::max(mostDrawCalls, journey.stage->drawCallCount());
  }
  std::ranges::sort(frames);
  bench::describe(
      state, measured,
      {"own_cpu_median_ms <= 1", "own_cpu_p99_ms <= 4", "most_draw_calls", "frames_drawn"});
  state.counters["own_cpu_median_ms"] = frames[frames.size() / 2];
  state.counters["own_cpu_p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["most_draw_calls"] = mostDrawCalls;
  state.counters["frames_drawn"] = drawn;
}

}  // namespace pelor::test
