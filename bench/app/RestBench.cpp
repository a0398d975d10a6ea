#include <chrono>
#include <string_view>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 360;

struct Played {
  int drawn = 0;
  /// The parts of the surface that the frames drew, added up.
  double redrawn = 0;
  /// The pixels that they filled, in surfaces, added up.
  double filled = 0;
};

/// Plays frames at 60 a second by the wall while the player does nothing, each drawn and shown as
/// the game does: a frame in which nothing changed is neither drawn nor shown, and one that is
/// shown is waited for until the driver has drawn it, as a window's swap waits.
Played playFrames(Journey& journey, int count) {
  Played played;
  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; frame < count; ++frame) {
    journey.wait(kFrameSeconds);
    if (journey.stage->render()) {
      journey.stage.present();
      ++played.drawn;
      played.redrawn += journey.stage->redrawnShare();
      played.filled += journey.stage->filledShare();
    }
    due += std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6));
    std::this_thread::sleep_until(due);
  }
  return played;
}

/// The share of a core that the whole process takes at rest: all of its threads over six seconds
/// of play, drawn at 1280 x 720 through the GL device, on a machine without a GPU driver the
/// software renderer, whose threads do most of the work. The time is that of the 360 frames at
/// 60 a second, so a busy machine on which they take longer to draw shows the cost of each, not
/// fewer frames; `frames_per_second` is how many the wall saw. `own_cores` is this thread's share,
/// with the sandbox's, which serves from the same thread; `frames_drawn` how many of the frames
/// were drawn, `redrawn_share` the part of the surface that they drew on average, and
/// `filled_screens` how many surfaces' worth of pixels they filled on average, layers counted.
void measureRest(benchmark::State& state, Journey& journey, std::string_view measured,
                 std::string_view target) {
  static_cast<void>(journey.stage.picture());
  playFrames(journey, kWarmUpFrames);
  for (auto _ : state) {
    const double wall = bench::wallMillis();
    const double process = bench::processMillis();
    const double own = bench::threadMillis();
    const Played frames = playFrames(journey, kMeasuredFrames);
    const double played = kMeasuredFrames * kFrameSeconds * 1e3;
    state.counters["cores"] = (bench::processMillis() - process) / played;
    state.counters["own_cores"] = (bench::threadMillis() - own) / played;
    state.counters["frames_per_second"] = kMeasuredFrames * 1e3 / (bench::wallMillis() - wall);
    state.counters["frames_drawn"] = frames.drawn;
    state.counters["redrawn_share"] = frames.drawn > 0 ? frames.redrawn / frames.drawn : 0;
    state.counters["filled_screens"] = frames.drawn > 0 ? frames.filled / frames.drawn : 0;
  }
  bench::describe(state, measured,
                  {target, "own_cores", "frames_per_second", "frames_drawn", "redrawn_share",
                   "filled_screens"});
}

void restOnLoginScreen(benchmark::State& state) {
  Journey journey;
  journey.reachLogin();
  measureRest(state, journey, "the login screen at rest, the whole process, at 1280 x 720",
              "cores <= 0.5");
}
BENCHMARK(restOnLoginScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void restInTown(benchmark::State& state) {
  Journey journey;
  journey.enterAsVeteran();
  measureRest(state, journey,
              "the town with its walkers, the player at rest, the whole process, at 1280 x 720",
              "cores <= 1");
}
BENCHMARK(restInTown)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
