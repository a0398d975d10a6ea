/*
 * Measures how fast a talent pane comes up over the hero window, and what textures and heap it
 * brings. One template does the work for both pane types: it gives the hero a made-up talent, pops
 * the pane up once untimed to fill the caches and take the memory figures, then times repeated
 * openings. The timed path runs from the pop-up through settling the runtime and advancing the
 * stage to the render call, and ends in a check that the expected text is on show.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "engine/render/TextureTally.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tests/support/ui/Finder.h"
#include "ui/talent/TalentChangePane.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int brannoc = 101;

Ref<TalentDB> sampleTalent() {
  const auto talent = make<TalentDB>();
  // Only the first pair is spelled out: it fixes the list's element type, to which the bare braces
  // then convert.
  for (const auto& [id, value] : {std::pair{5, 420}, {6, 64}, {10, 12}}) {
    const auto prop = talent->Props.emplace_back(make<TalentProp>());
    prop->PropId = id;
    prop->PropVal = value;
  }
  return talent;
}

/// Pops up a talent pane over the hero window, as its ring or talent cell does, to its first
/// frame with the pack cached: the same targets as a window's.
template <class Pane>
void openTalentPane(benchmark::State& state, std::string_view shows) {
  Journey journey;
  journey.enterAsVeteran();
  // Draws once through the GL device, which then takes every frame.
  journey.stage.picture();
  Global::windowMgr()->open(WindowIds::WINDOW_PARTNER,
                            WindowWalk::argumentFor(WindowIds::WINDOW_PARTNER));
  journey.wait(1);
  const auto hero = Global::roleMgr()->getRoleById(brannoc);
  hero->TalentList = {sampleTalent()};
  journey.stage->render();
  // From here the peak covers the pane's opening, but it still counts what the hero window holds,
  // so it is a total and not a rise.
  TextureTally::resetPeak();
  const std::size_t before = TextureTally::liveBytes();
  const std::size_t heap = bench::heapBytes();
  const auto popUp = [&] {
    // The two panes' constructors take different arguments, so the choice must be made at compile
    // time: a plain if would have to compile both calls for each pane.
    if constexpr (std::is_same_v<Pane, ui::talent::TalentPracticePane>) {
      Global::windowMgr()->popUp(make<Pane>(hero, 0));
    } else {
      Global::windowMgr()->popUp(make<Pane>(hero, 0, 0, Callback<void()>{}));
    }
  };
  popUp();
  journey.wait(1);
  journey.stage->render();
  state.counters["textures_rise_mb"] =
      static_cast<double>(TextureTally::liveBytes() - before) / kMegabyte;
  state.counters["textures_peak_mb"] = static_cast<double>(TextureTally::peakBytes()) / kMegabyte;
  // Each figure is converted before the subtraction, so a heap that shrank gives a negative rise:
  // 10 MB down to 9 MB shows as -1.
  state.counters["heap_rise_mb"] =
      (static_cast<double>(bench::heapBytes()) - static_cast<double>(heap)) / kMegabyte;
  PopUpManager::removeAllPopUp();
  journey.wait(1);

  double ownCpu = 0;
  double wall = 0;
  int count = 0;
  for (auto _ : state) {
    const double cpu = bench::threadMillis();
    const double start = bench::wallMillis();
    popUp();
    journey.runtime.settle();
    journey.stage.advanceFrames();
    journey.stage->render();
    const double took = bench::wallMillis() - start;
    // The library takes seconds, so 16 ms is handed over as 0.016.
    state.SetIterationTime(took / 1e3);
    ownCpu += bench::threadMillis() - cpu;
    wall += took;
    // Counted before the check, so a failure in the very first iteration still leaves a count of 1
    // to divide by below.
    ++count;
    if (!test::shows(shows)) {
      state.SkipWithError(("the first frame lacked \"" + std::string(shows) + "\"").c_str());
      break;
    }
    // Closing the pane and waiting come after the clocks are read, so neither counts towards an
    // opening.
    PopUpManager::removeAllPopUp();
    journey.wait(0.5);
  }
  bench::describe(state, "a talent pane popped up over the hero window, pack cached",
                  {"own_cpu_ms <= 16", "wall_ms <= 16", "textures_peak_mb <= 64",
                   "textures_rise_mb <= 8", "heap_rise_mb"});
  state.counters["own_cpu_ms"] = ownCpu / count;
  state.counters["wall_ms"] = wall / count;
}
void openTalentPractice(benchmark::State& state) {
  openTalentPane<ui::talent::TalentPracticePane>(state, "Talent practice");
}
void openTalentChange(benchmark::State& state) {
  openTalentPane<ui::talent::TalentChangePane>(state, "Cost of a change");
}
BENCHMARK(openTalentPractice)
    ->Name("openPane/talentPractice")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openTalentChange)
    ->Name("openPane/talentChange")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
