#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "game/data/Global.h"
#include "game/records/CityPlayerDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

constexpr int kWanderers = 30;

/// One frame of the main city with thirty other players strolling about, without the GPU's share:
/// as they spread over the town, and all of them in view, under the hall's overlay. Targets: 1.5 ms
/// and 40 draw calls.
void hallWithWanderers(benchmark::State& state) {
  TestUi ui;
  ui.enter();
  Global::sceneMgr.set(make<SceneManager>());
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<ui::hall::HallUI>(width, height);
  };
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
  const auto director = Global::sceneMgr();
  director->handle_SceneInfoCity(SceneManager::kMainCity);
  ui.screen->addChild(director->combatScene());
  refCast<ui::hall::HallUI>(refCast<CommonScene>(director->combatScene())->hallUI())->init();
  ui.advance(0.5);

  RecordList<CityPlayerDB> players;
  for (int i = 0; i < kWanderers; ++i) {
    players.push_back(record<CityPlayerDB>([i](CityPlayerDB& player) {
      player.Id = EntityId{static_cast<std::uint64_t>(1000 + i)};
      player.Name = "Walker";
      player.RoleId = i % 2;
      player.MountLevel = i % 6;
      player.Level = 10 + i;
    }));
  }
  ui.server.take<request::RequestCityPlayers>().reply(players);
  // Long enough for all of them to be under way.
  ui.advance(15);
  const auto scene = refCast<ui::hall::HallScene>(director->combatScene());
  if (state.range(0) == 1) {
    // All of them in view at once, each on a slow walk across it that outlasts the run.
    scene->bots()->pause();
    int i = 0;
    for (const auto& [id, unit] : director->unitList()) {
      if (unit->isLead) continue;
      unit->setSpeed(200);
      unit->moveMgr()->setPosition({300.0 + 20 * i, 180.0 + 3 * i});
      unit->moveMgr()->moveTo({980.0 - 20 * i, 280.0 - 3 * i});
      ++i;
    }
  }

  int drawCalls = 0;
  int quads = 0;
  for (auto _ : state) {
    ui.stage.advanceFrames();
    ui.stage->render();
    drawCalls = ui.stage->drawCallCount();
    quads = ui.stage->quadCount();
  }
  bench::describe(state,
                  state.range(0) == 1 ? "the same, all of them in view and walking"
                                      : "a frame of the hall with 30 players about, own CPU",
                  {"cpu_ms <= 1.5", "draw_calls <= 40"});
  state.counters["draw_calls"] = drawCalls;
  state.counters["quads"] = quads;
  state.counters["figures"] = static_cast<double>(scene->unitLayer()->numChildren());
  SceneManager::hallSceneFactory = nullptr;
  CommonScene::hallUIFactory = nullptr;
}
BENCHMARK(hallWithWanderers)
    ->ArgName("crowdedView")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
