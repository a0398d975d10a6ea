#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "game/data/common/Random.h"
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
  /// The draw calls that they took, and the parts of the surface that they drew again, added up.
  double calls = 0;
  double areas = 0;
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
      played.calls += journey.stage->redrawnCallCount();
      played.areas += static_cast<double>(journey.stage->redrawnAreas().size());
    }
    due += std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6));
    std::this_thread::sleep_until(due);
  }
  return played;
}

/// What one stand of the scene took over the measured frames.
struct Rest {
  double cores = 0;
  double ownCores = 0;
  double framesPerSecond = 0;
  Played frames;
};

Rest measureStand(Journey& journey) {
  static_cast<void>(journey.stage.picture());
  playFrames(journey, kWarmUpFrames);
  const double wall = bench::wallMillis();
  const double process = bench::processMillis();
  const double own = bench::threadMillis();
  Rest rest;
  rest.frames = playFrames(journey, kMeasuredFrames);
  const double played = kMeasuredFrames * kFrameSeconds * 1e3;
  rest.cores = (bench::processMillis() - process) / played;
  rest.ownCores = (bench::threadMillis() - own) / played;
  rest.framesPerSecond = kMeasuredFrames * 1e3 / (bench::wallMillis() - wall);
  return rest;
}

/// The share of a core that the whole process takes at rest: all of its threads over six seconds
/// of play, drawn at 1280 x 720 through the GL device, on a machine without a GPU driver the
/// software renderer, whose threads do most of the work. The time is that of the 360 frames at
/// 60 a second, so a busy machine on which they take longer to draw shows the cost of each, not
/// fewer frames; `frames_per_second` is how many the wall saw. `own_cores` is this thread's share,
/// with the sandbox's, which serves from the same thread; `frames_drawn` how many of the frames
/// were drawn, `redrawn_share` the part of the surface that they drew on average,
/// `filled_screens` how many surfaces' worth of pixels they filled on average, layers counted,
/// `draw_calls` how many calls they took on average, and `redrawn_parts` in how many rectangles.
///
/// Where things stand and walk is drawn by chance, and what the frames cost follows it: so the
/// scene is entered once for each of `seeds`, each giving the same stand in every run, and the
/// figures are their averages; `cores_lowest` and `cores_highest` are the cheapest and dearest.
void measureRest(benchmark::State& state, void (Journey::*enter)(),
                 std::initializer_list<std::uint32_t> seeds, std::string_view measured,
                 std::string_view target) {
  for (auto _ : state) {
    Rest sum;
    double lowest = std::numeric_limits<double>::max();
    double highest = 0;
    for (const std::uint32_t seed : seeds) {
      Common::seedRandom(seed);
      Journey journey;
      (journey.*enter)();
      const Rest rest = measureStand(journey);
      lowest = std::min(lowest, rest.cores);
      highest = std::max(highest, rest.cores);
      sum.cores += rest.cores;
      sum.ownCores += rest.ownCores;
      sum.framesPerSecond += rest.framesPerSecond;
      sum.frames.drawn += rest.frames.drawn;
      sum.frames.redrawn += rest.frames.redrawn;
      sum.frames.filled += rest.frames.filled;
      sum.frames.calls += rest.frames.calls;
      sum.frames.areas += rest.frames.areas;
    }
    const auto stands = static_cast<double>(seeds.size());
    state.counters["cores"] = sum.cores / stands;
    state.counters["cores_lowest"] = lowest;
    state.counters["cores_highest"] = highest;
    state.counters["own_cores"] = sum.ownCores / stands;
    state.counters["frames_per_second"] = sum.framesPerSecond / stands;
    state.counters["frames_drawn"] = sum.frames.drawn / stands;
    const int drawn = sum.frames.drawn;
    state.counters["redrawn_share"] = drawn > 0 ? sum.frames.redrawn / drawn : 0;
    state.counters["filled_screens"] = drawn > 0 ? sum.frames.filled / drawn : 0;
    state.counters["draw_calls"] = drawn > 0 ? sum.frames.calls / drawn : 0;
    state.counters["redrawn_parts"] = drawn > 0 ? sum.frames.areas / drawn : 0;
  }
  bench::describe(
      state, measured,
      {target, "cores_lowest", "cores_highest", "own_cores", "frames_per_second", "frames_drawn",
       "redrawn_share", "filled_screens", "draw_calls", "redrawn_parts"});
}

void restOnLoginScreen(benchmark::State& state) {
  measureRest(state, &Journey::reachLogin, {1},
              "the login screen at rest, the whole process, at 1280 x 720", "cores <= 0.5");
}
BENCHMARK(restOnLoginScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Five stands of the town's walkers, the same in every run.
void restInTown(benchmark::State& state) {
  measureRest(state, &Journey::enterAsVeteran, {1, 2, 3, 4, 5},
              "the town with its walkers, the player at rest, the whole process, at 1280 x 720, "
              "over five stands of its walkers",
              "cores <= 1");
}
BENCHMARK(restInTown)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
