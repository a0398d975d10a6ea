#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"

namespace pelor::test {
namespace {

/// Whether a fight is under way, its loading done.
bool isFighting() {
  const auto simulator = Global::localCombatMgr();
  return simulator && simulator->isCombating() && !CombatLoading::loading();
}

/// A ladder fight of the veteran's team, under way at speed 5 with its overlay in.
void startFight(Journey& journey) {
  const auto director = Global::sceneMgr();
  if (director->sceneType() != Enums::SceneType_City) {
    director->RequestLeaveScene(-2);
    journey.waitUntil([&] { return !Global::localCombatMgr(); });
  }
  // A team rests after each fight, and has only so many a day: the next starts at once.
  journey.sandbox.game->act("ladder.set", {"10"});
  director->get_combat(make<EnterCombatBase>(Enums::SceneType_Ladderteam, 0, 0));
  journey.waitUntil(isFighting);
  journey.wait(1);
  Global::vornCombatMgr()->AddSpeed(5);
}

/// One frame of a fight of five heroes against five at speed 5, with its overlay, without the
/// GPU's share: the simulator, the relay, the sprites, effects, missiles and numbers. Only frames
/// of a fight under way count: when one ends, another begins, and its first frame, which hands the
/// device the fight's textures, is reported apart. Targets: 2 ms of this thread's own time, 4 ms
/// at the 99th percentile, and 60 draw calls.
void fiveAgainstFive(benchmark::State& state) {
  Journey journey;
  journey.enterAsVeteran();
  startFight(journey);
  // Draws once through the GL device, which then takes every frame.
  journey.stage.picture();

  int mostDrawCalls = 0;
  int mostFigures = 0;
  int fights = 1;
  std::vector<double> frames;
  int sinceStart = 0;
  double firstFrames = 0;
  for (auto _ : state) {
    ++sinceStart;
    if (!isFighting()) {
      state.PauseTiming();
      startFight(journey);
      ++fights;
      sinceStart = 1;
      state.ResumeTiming();
    }
    const double start = bench::threadMillis();
    journey.stage.advanceFrames();
    // Shown, as the game's window swaps each frame: unshown, a software renderer gathers the
    // commands of many frames, and draws and frees them all in one.
    if (journey.stage->render()) journey.stage.present();
    const double spent = bench::threadMillis() - start;
    // The first frame of a fight hands the device its new textures: counted apart.
    if (sinceStart == 1) {
      firstFrames = std::max(firstFrames, spent);
    } else {
      frames.push_back(spent);
    }
    mostDrawCalls = std::max(mostDrawCalls, journey.stage->drawCallCount());
    const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
    if (scene) mostFigures = std::max(mostFigures, scene->unitLayer()->numChildren());
  }
  std::sort(frames.begin(), frames.end());
  double sum = 0;
  for (const double frame : frames) sum += frame;
  bench::describe(state, "a frame of five against five at speed 5, own CPU",
                  {"own_cpu_ms <= 2", "own_cpu_p99_ms <= 4", "most_draw_calls <= 60"});
  state.counters["own_cpu_ms"] = sum / static_cast<double>(frames.size());
  state.counters["own_cpu_p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["most_draw_calls"] = mostDrawCalls;
  state.counters["fights"] = fights;
  state.counters["most_figures"] = mostFigures;
  state.counters["slowest_first_frame_ms"] = firstFrames;
}
BENCHMARK(fiveAgainstFive)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
