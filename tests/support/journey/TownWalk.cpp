#include "tests/support/journey/TownWalk.h"

#include <algorithm>
#include <cmath>

#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/ui/Finder.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/DesignArea.h"

namespace pelor::test {
namespace {

/// Taps kept this far from the screen's edges and from a townsman's feet.
constexpr double margin = 60;
constexpr double clearOfFolk = 80;
constexpr double stride = 300;

Ref<ui::hall::HallScene> hallScene() {
  const auto director = Global::sceneMgr();
  return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
}

void tapAndWalk(ClientJourney& journey, const Ref<ui::hall::HallScene>& hall, Point at) {
  journey.stage.tap(hall->unitLayer()->localToGlobal(at));
  for (int tick = 0; tick < 300; ++tick) {
    const auto avatar = hall->playerRole();
    if (!avatar || avatar->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) break;
    journey.wait(0.1);
  }
  journey.wait(0.2);
}

}  // namespace

bool walkToNpc(ClientJourney& journey, int npcId) {
  const auto hall = hallScene();
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!hall || !hall->playerRole() || !npc) return false;
  // Above the feet, on the figure.
  const Point figure{static_cast<double>(npc->PosX), npc->PosY - 40.0};
  const auto layer = hall->unitLayer();
  for (int step = 0; step < 10; ++step) {
    const Point at = layer->localToGlobal(figure);
    if (at.x >= margin && at.x <= designArea().width - margin) break;
    const Point from = hall->playerRole()->moveMgr()->position();
    const double toward = figure.x < from.x ? -1 : 1;
    double x = from.x + std::clamp(figure.x - from.x, -stride, stride);
    const auto folk = findAll<ui::hall::NPCSceneUnit>(layer);
    for (int tries = 0;
         tries < 20 &&
         std::ranges::any_of(
             folk, [&](const auto& one) { return std::abs(one->x() - x) < clearOfFolk; });
         ++tries)
      x -= toward * 20;
    tapAndWalk(journey, hall, {x, from.y});
  }
  tapAndWalk(journey, hall, figure);
  return true;
}

}  // namespace pelor::test
