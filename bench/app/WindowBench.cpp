#include <algorithm>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "engine/base/Strings.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// What opening a window once cost, in ms.
struct Opening {
  double ownCpu = 0;
  double wall = 0;
};

/// From the call that opens the window to its first drawn frame: building it, the sandbox's answers
/// to what it asks on the way (which the same thread serves), its pictures from the caches, one
/// frame of the stage, and the draw through the GL device up to the last command. The driver's
/// threads rasterize after that, as a GPU would, and are not waited for.
Opening open(Journey& journey, int id) {
  const double cpu = bench::threadMillis();
  const double wall = bench::wallMillis();
  Global::windowMgr()->open(id);
  journey.runtime.settle();
  journey.stage.advanceFrames();
  journey.stage->render();
  return {bench::threadMillis() - cpu, bench::wallMillis() - wall};
}

/// Opens a window by its id from the veteran's hall, as the hall's buttons do, once to fill the
/// caches, and then again and again, back in the hall between. `shows` is a text that the window
/// must show in that first frame, so that a window that fills in later frames fails rather than
/// looking quick. Target: 16 ms of this thread's own time, and of the wall's.
void openWindow(benchmark::State& state, int id, std::string_view shows) {
  Journey journey;
  journey.enterAsVeteran();
  // Draws once through the GL device, which then takes every frame.
  journey.stage.picture();
  const auto backToHall = [&] {
    // The VIP window pops up over the hall rather than replacing it.
    PopUpManager::removeAllPopUp();
    Global::windowMgr()->closeWindow();
    journey.wait(1);
    // Reading the hall back waits for the driver, which would otherwise still be drawing the last
    // frame when the next opening lets go of its textures, and bill that opening for it.
    static_cast<void>(journey.stage.picture());
  };
  static_cast<void>(open(journey, id));
  backToHall();

  double ownCpu = 0;
  double slowest = 0;
  double wall = 0;
  int count = 0;
  bool filled = true;
  for (auto _ : state) {
    const Opening opening = open(journey, id);
    state.SetIterationTime(opening.wall / 1e3);
    ownCpu += opening.ownCpu;
    wall += opening.wall;
    slowest = std::max(slowest, opening.ownCpu);
    ++count;
    // Left as it is when it lacks its text, for the error to tell what it shows.
    filled = filled && test::shows(shows);
    if (filled) backToHall();
  }
  if (!filled) {
    const std::string seen = join(visibleTexts(), " / ");
    state.SkipWithError(
        ("the first frame lacked \"" + std::string(shows) + "\", showing " + seen).c_str());
  }
  bench::describe(state, "a window opened from the hall to its first frame, assets cached",
                  {"own_cpu_ms <= 16", "wall_ms <= 16"});
  state.counters["own_cpu_ms"] = ownCpu / count;
  state.counters["wall_ms"] = wall / count;
  state.counters["slowest_own_cpu_ms"] = slowest;
}
BENCHMARK_CAPTURE(openWindow, tasks, WindowIds::WINDOW_TASK, "Tasks")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, vip, WindowIds::WINDOW_VIP_LAYER, "Your VIP level")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, gamble, WindowIds::WINDOW_GAMEBLEPARTNER, "Free today")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, chat, WindowIds::WINDOW_CHAT, "Send")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
