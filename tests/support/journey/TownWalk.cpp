/*
 * Moves the avatar through the town by taps on the unit layer, each followed by a wait until it
 * stands. `visitNpc` changes the quarter if need be and leaves the rest to `walkToNpc`, which
 * strides until the townsman can be tapped. Points are in the unit layer's coordinates and are
 * turned into the screen's for taps and overlay checks.
 */
#include "tests/support/journey/TownWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/ui/Finder.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/DesignArea.h"

namespace pelor::test {
namespace {

/// Taps kept this far from the screen's edges; a stride goes about this far.
constexpr double margin = 60;
constexpr double stride = 300;
constexpr double shortestStride = 100;

// Looked up afresh by each function, as a change of quarter may replace the scene. Null when
// another kind of scene is shown.
Ref<ui::hall::HallScene> hallScene() {
  const auto director = Global::sceneMgr();
  return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
}

void tapAndWalk(ClientJourney& journey, const Ref<ui::hall::HallScene>& hall, Point at) {
  journey.stage.tap(hall->unitLayer()->localToGlobal(at));
  // At most 300 waits of 0.1, about 30 seconds of the journey's time. The avatar is fetched each
  // time, since it may go meanwhile.
  for (int tick = 0; tick < 300; ++tick) {
    const auto avatar = hall->playerRole();
    if (!avatar || avatar->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) break;
    journey.wait(0.1);
  }
  journey.wait(0.2);
}

/// Whether a tap at `at`, on the screen, falls on the overlay (an open menu, a button) rather than
/// on the town.
bool onOverlay(const ui::hall::HallScene& hall, Point at) {
  const auto overlay = hall.overlay();
  if (!overlay) return false;
  // Climbs from the object hit to its ancestors, as the hit is usually a part deep inside the
  // overlay.
  for (auto hit = Stage::current().hitTest(at); hit; hit = hit->parent()) {
    if (hit == overlay) return true;
  }
  return false;
}

}  // namespace

bool walkToNpc(ClientJourney& journey, int npcId) {
  const auto hall = hallScene();
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!hall || !hall->playerRole() || !npc) return false;
  // Above the feet, on the figure.
  const Point figure{static_cast<double>(npc->PosX), npc->PosY - 40.0};
  const auto layer = hall->unitLayer();
  // After 12 strides the figure is tapped wherever it is, so the loop ends even if the avatar
  // never moves.
  for (int step = 0; step < 12; ++step) {
    // On the screen, where a tap on it is no tap on a button of the overlay.
    const Point at = layer->localToGlobal(figure);
    if (at.x >= margin && at.x <= designArea().width - margin &&
        !onOverlay(*hall, layer->localToGlobal(whereNpcShows(npcId))))
      break;
    const Point from = hall->playerRole()->moveMgr()->position();
    // From 1000 towards 2500 the stride ends at 1300; towards 1150 it ends at 1150.
    const double end = from.x + std::clamp(figure.x - from.x, -stride, stride);
    // The ground nearest the stride's end where a tap falls on no townsman, and never back.
    const double toward = figure.x < from.x ? -1 : 1;
    for (int tries = 0; tries < 40; ++tries) {
      // Tries the end itself, then 10 to the left, 10 to the right, 20 to the left and so on, up
      // to 190 either way.
      const Point ground{end + (tries % 2 == 0 ? -1 : 1) * (tries / 2) * 10.0, from.y};
      const bool nearFolk = hall->npcAt({ground.x - 10, ground.y}) || hall->npcAt(ground) ||
                            hall->npcAt({ground.x + 10, ground.y});
      // From 1000 towards 1300, ground short of 1100 is refused, which also rules out a step back.
      if ((ground.x - from.x) * toward < shortestStride || nearFolk ||
          onOverlay(*hall, layer->localToGlobal(ground)))
        continue;
      tapAndWalk(journey, hall, ground);
      break;
    }
  }
  // The result tells that the figure was tapped, not that the avatar got there.
  tapAndWalk(journey, hall, whereNpcShows(npcId));
  return true;
}

Point whereNpcShows(int npcId) {
  const auto hall = hallScene();
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!npc) return {};
  const Point feet{static_cast<double>(npc->PosX), npc->PosY + 0.0};
  // Another townsman may cover part of the figure, so several heights are tried. With the feet at
  // 500 the first is 460, which is also the answer if none of them hits him.
  for (const double up : {40.0, 80.0, 110.0, 140.0, 20.0, 60.0}) {
    const Point at{feet.x, feet.y - up};
    const auto hit = hall ? hall->npcAt(at) : nullptr;
    if (hit && hit->ID == npcId) return at;
  }
  return {feet.x, feet.y - 40};
}

bool visitNpc(ClientJourney& journey, int npcId) {
  constexpr int roadType = 4;
  constexpr int longestWalkTicks = 300;
  const auto npc = SheetNPCData::findByPK(npcId);
  const auto hall = hallScene();
  if (!npc || !hall || !hall->playerRole()) return false;
  if (hall->hallsceneId() != npc->SceneId) {
    const auto rows = SheetNPCData::getDatas();
    // Takes the first road of the quarter that the avatar is in; whether it led to the right one
    // shows only on arrival.
    const auto road = std::ranges::find_if(rows, [&](const auto& row) {
      return row->Type == roadType && row->SceneId == hall->hallsceneId();
    });
    if (road == rows.end() || !walkToNpc(journey, (*road)->ID)) return false;
    const auto arrived = [&] {
      const auto there = hallScene();
      return there && there->hallsceneId() == npc->SceneId && there->playerRole() &&
             there->isOnStage();
    };
    for (int tick = 0; tick < longestWalkTicks && !arrived(); ++tick) journey.wait(0.1);
    if (!arrived()) return false;
    journey.wait(1);
  }
  return walkToNpc(journey, npcId);
}

}  // namespace pelor::test
