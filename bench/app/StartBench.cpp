#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

/// From the launch to the first drawn frame of the login screen. Target: 0.5 s. The time that the
/// splash pictures stay up is virtual here, and so not counted.
void loginScreenWithContentCached(benchmark::State& state) {
  Journey journey;
  journey.reachLogin();
  for (auto _ : state) {
    state.PauseTiming();
    journey.quit();
    state.ResumeTiming();
    journey.reachLogin();
    journey.stage->render();
  }
  bench::describe(state, "launch to the login screen's first frame, content cached",
                  {"real_ms <= 500"});
}
BENCHMARK(loginScreenWithContentCached)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pelor::test
