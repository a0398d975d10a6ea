#pragma once

#include <gtest/gtest.h>

#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/journey/Journey.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {

/// The player walks about the town of the sample world, by tapping its ground and its NPCs.
class Hall : public testing::Test, public Journey {
 protected:
  explicit Hall(int height = 450) : Journey(height) {}
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }
  Ref<UnitData> avatar() const { return hall() ? hall()->playerRole() : nullptr; }
  Point avatarAt() const { return avatar()->moveMgr()->position(); }
  bool isWalking() const {
    return avatar()->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP;
  }

  void enterTheTown() {
    enterAsVeteran();
    waitUntil([&] { return avatar() && hall()->isOnStage(); });
    wait(1);
  }

  /// Taps a point of the unit layer, which must show the ground and nothing over it.
  void tapGround(Point at) {
    const Point global = hall()->unitLayer()->localToGlobal(at);
    const auto hit = stage->hitTest(global);
    ASSERT_TRUE(hit && hall()->bgLayer()->contains(hit)) << at.x << "," << at.y;
    stage.tap(global);
  }

  /// Taps an NPC's figure, a little above its feet.
  void tapNpc(int id) {
    const auto npc = SheetNPCData::findByPK(id);
    tapGround({static_cast<double>(npc->PosX), npc->PosY - 40.0});
  }

  /// Lets the avatar walk until it stands still.
  void arrive() {
    waitUntil([&] { return !isWalking(); });
    wait(0.1);
  }

  void expectNear(Point at, Point expected) {
    EXPECT_NEAR(at.x, expected.x, 1) << "y " << at.y;
    EXPECT_NEAR(at.y, expected.y, 1) << "x " << at.x;
  }
};

}  // namespace pelor::test
