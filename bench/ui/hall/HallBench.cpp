#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "assets/res/fle/MovieClip.h"
#include "bench/support/Targets.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/OwnNamePlace.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

constexpr int kWanderers = 30;

/// Enters the main city with its overlay, the player standing at `stand` where given, and lets
/// thirty other players stroll about it.
Ref<ui::hall::HallScene> enterWithWanderers(TestUi& ui, const Ref<Player>& entering,
                                            std::optional<Point> stand = std::nullopt) {
  ui.enter(entering);
  Global::sceneMgr.set(make<SceneManager>());
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<ui::hall::HallUI>(width, height);
  };
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
  const auto director = Global::sceneMgr();
  director->setHallPlayerPos(stand);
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
  return refCast<ui::hall::HallScene>(director->combatScene());
}

void leaveTheHall() {
  SceneManager::hallSceneFactory = nullptr;
  CommonScene::hallUIFactory = nullptr;
}

/// One frame of the main city with thirty other players strolling about, without the GPU's share:
/// as they spread over the town, and all of them in view, under the hall's overlay. Targets: 1.5 ms
/// and 40 draw calls.
void hallWithWanderers(benchmark::State& state) {
  TestUi ui;
  const auto scene = enterWithWanderers(ui, TestModel::newPlayer());
  const auto director = Global::sceneMgr();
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
  leaveTheHall();
}
BENCHMARK(hallWithWanderers)
    ->ArgName("crowdedView")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

/// Elder Maren, before whom the Quest button's walk ends.
constexpr int kMaren = 7;

/// The same frame, the player riding with a title and standing right before Elder Maren: the name
/// and the title over it meet her plate and find no place down or along their line, nor beside it,
/// nor does the name alone, so that each frame tries every place near them twice before her plate
/// rises over the name and the title gives way. Targets: 1.5 ms, and `plate_rise`, how far her
/// plate stands over its place without the name at the last frame measured, at least a unit, so
/// that the figure is that of the search.
void hallWithOwnNameUnderAPlate(benchmark::State& state) {
  TestUi ui;
  const auto maren = SheetNPCData::findByPK(kMaren);
  if (!maren) return state.SkipWithError("no Elder Maren");
  auto player = TestModel::newPlayer();
  player->MountLevel = 4;
  player->DesignationId = 1;
  const auto scene =
      enterWithWanderers(ui, player, Point{static_cast<double>(maren->PosX), maren->PosY + 15.0});
  const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  Ref<MovieClip> plate;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == kMaren) plate = npc->textName();
  }
  if (!own || !own->unitTitle() || !plate) {
    leaveTheHall();
    return state.SkipWithError("no own name or plate");
  }
  own->unitTitle()->setVisible(false);
  ui.advance(0.1);
  const double rest = plate->y();
  own->unitTitle()->setVisible(true);
  ui.advance(0.1);

  for (auto _ : state) {
    ui.stage.advanceFrames();
    ui.stage->render();
  }
  bench::describe(state,
                  "a frame of the hall with 30 players about, the own name under a plate with no "
                  "place near, own CPU",
                  {"cpu_ms <= 1.5", "plate_rise >= 1"});
  state.counters["plate_rise"] = rest - plate->y();
  leaveTheHall();
}
BENCHMARK(hallWithOwnNameUnderAPlate)->Iterations(600)->Unit(benchmark::kMillisecond);

/// Whether the player's own figure, standing, hides a townsperson's plate as the labels reckon it:
/// over a quarter of its length and half its height.
bool hidesAPlate(const ui::hall::HallScene& scene, const HallSceneUnit& own) {
  const auto figure = ui::hall::labels::ownFigureOf(scene, &own);
  if (!figure.standing) return false;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene.unitLayer())) {
    const auto plate = npc->textName();
    if (!plate || !plate->visible()) continue;
    const Rect at = plate->boundsIn(scene);
    for (const Rect& part : {figure.rider, figure.mount}) {
      const Rect over = part.intersection(at);
      if (!over.isEmpty() && over.width >= at.width / 4 && over.height >= at.height / 2)
        return true;
    }
  }
  return false;
}

/// The same frame, the player on the tallest mount with a title standing still among the crowded
/// plates of the town's east end, over plates that find no place out from under the figure, where
/// each would try every place along its line and up over the figure at every frame. Targets: 1.5
/// ms, and `plate_hidden` 1, so that the figure is that of a plate with no place.
void hallWithOwnFigureOverAPlateWithNoPlace(benchmark::State& state) {
  TestUi ui;
  auto player = TestModel::newPlayer();
  player->MountLevel = 5;
  player->DesignationId = 1;
  // Between the Guild Herald and Scribe Wendel, over both their plates.
  const auto scene = enterWithWanderers(ui, player, Point{2230, 230});
  const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  if (!own) {
    leaveTheHall();
    return state.SkipWithError("no own figure");
  }
  for (auto _ : state) {
    ui.stage.advanceFrames();
    ui.stage->render();
  }
  bench::describe(state,
                  "a frame of the hall with 30 players about, the own figure at rest over a plate "
                  "with no place out from under it, own CPU",
                  {"cpu_ms <= 1.5", "plate_hidden >= 1"});
  state.counters["plate_hidden"] = hidesAPlate(*scene, *own) ? 1 : 0;
  leaveTheHall();
}
BENCHMARK(hallWithOwnFigureOverAPlateWithNoPlace)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
