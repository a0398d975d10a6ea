/*
 * Builds a small town world for the hall tests and offers helpers to enter it, look into it and
 * move through it. The constructor fills the sheets, logs a player in and installs a scene
 * director whose factory makes real hall scenes. The helpers then go through that director, so the
 * hall and its avatar are looked up anew on each call and stay right after a change of city.
 */
#include "tests/ui/hall/HallFixture.h"

#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/records/CityPlayerDB.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {

HallFixture::HallFixture() : HallFixture([](std::vector<SheetNPCData>&) {}) {}

HallFixture::HallFixture(const std::function<void(std::vector<SheetNPCData>&)>& adjust) {
  npcRows = {
      {.ID = 6, .Shape = 2006, .Type = 4, .SceneId = 2000, .PosX = 170, .PosY = 196},
      {.ID = 7, .Shape = 2007, .Type = 1, .SceneId = 2000, .PosX = 700, .PosY = 260},
      // Up in the pocket behind the step of the wall at x 750.
      {.ID = 9,
       .Shape = 2009,
       .Type = 2,
       .SceneId = 2000,
       .PosX = 800,
       .PosY = 165,
       .ActionId = 601},
      {.ID = 13,
       .Shape = 2013,
       .Type = 2,
       .SceneId = 2000,
       .PosX = 250,
       .PosY = 290,
       .ActionId = 63},
      {.ID = 23, .Shape = 2023, .Type = 3, .SceneId = 2000, .PosX = 550, .PosY = 280},
      {.ID = 11,
       .Shape = 2011,
       .Type = 5,
       .SceneId = 2000,
       .PosX = 1790,
       .PosY = 226,
       .ActionId = 2},
      {.ID = 16, .Shape = 2016, .Type = 4, .SceneId = 2001, .PosX = 170, .PosY = 196},
      {.ID = 17,
       .Shape = 2017,
       .Type = 2,
       .SceneId = 2001,
       .PosX = 600,
       .PosY = 250,
       .ActionId = 801},
  };
  // The rows are adjusted before they are added, so npcRows afterwards shows what the sheet was
  // filled with.
  adjust(npcRows);
  sheets.add(npcRows);
  sheets.add<SheetSceneData>({{.ID = 2000, .SceneType = 9, .EnterPosX = 640, .EnterPosY = 262},
                              {.ID = 2001, .SceneType = 9, .EnterPosX = 330, .EnterPosY = 236}});
  sheets.add<SheetMountData>({{.ID = 1, .Speed = 1800}, {.ID = 5, .Speed = 2700}});
  // Every feature is open.
  sheets.add(std::vector<SheetOpenActionData>{});
  enter();
  Global::sceneMgr.set(make<SceneManager>());
  // The director makes its hall through this hook, so it must be set before the first city is
  // entered.
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<HallScene>()); };
}

HallFixture::~HallFixture() {
  // These are statics that outlive the fixture; without the reset, a value set by one test would
  // leak into the next.
  SceneManager::hallSceneFactory = nullptr;
  HallScene::IsHiddenUnit = false;
  HallScene::ispushRecharge = false;
}

void HallFixture::enterHall(int city) {
  director()->handle_SceneInfoCity(city);
  // The hall may already be on the screen from an earlier city, and is then not added a second
  // time.
  if (!hall()->parent()) screen->addChild(hall());
  advance(0.1);
}

void HallFixture::answerCityPlayers(const RecordList<CityPlayerDB>& players) {
  server.take<test::request::RequestCityPlayers>().reply(players);
  advance(0.05);
}

Ref<SceneManager> HallFixture::director() const {
  return Global::sceneMgr();
}

Ref<HallScene> HallFixture::hall() const {
  return refCast<HallScene>(director()->combatScene());
}

Point HallFixture::avatarAt() const {
  return avatar()->moveMgr()->position();
}

Ref<HallSceneUnit> HallFixture::avatarSprite() const {
  return refCast<HallSceneUnit>(hall()->findUnit(avatar()));
}

std::vector<Ref<NPCSceneUnit>> HallFixture::npcs() const {
  std::vector<Ref<NPCSceneUnit>> found;
  for (const auto& child : hall()->unitLayer()->children()) {
    // The unit layer holds NPCs and players side by side; the cast gives null for the other kind,
    // which is skipped.
    if (auto npc = refCast<NPCSceneUnit>(child)) found.push_back(npc);
  }
  return found;
}

Ref<NPCSceneUnit> HallFixture::npc(int id) const {
  for (const auto& each : npcs()) {
    if (each->npcData()->ID == id) return each;
  }
  return nullptr;
}

std::vector<Ref<HallSceneUnit>> HallFixture::avatars() const {
  std::vector<Ref<HallSceneUnit>> found;
  for (const auto& child : hall()->unitLayer()->children()) {
    if (auto avatar = refCast<HallSceneUnit>(child)) found.push_back(avatar);
  }
  return found;
}

void HallFixture::tapGround(Point at) {
  // Callers think in town coordinates; the conversion lets the tap hit the same spot of ground
  // however far the view has scrolled.
  tap(hall()->unitLayer()->localToGlobal(at));
}

void HallFixture::walk(double seconds) {
  // Time moves before the direction is read, so a call on an avatar that already stands still
  // costs one step of 0.1. It returns at the first stop it sees, which is why some tests with
  // routes of several legs call it repeatedly.
  for (double waited = 0; waited < seconds; waited += 0.1) {
    advance(0.1);
    if (avatar()->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) return;
  }
}

Ref<CityPlayerDB> cityPlayer(EntityId id, int roleId, int mountLevel, int level) {
  return test::record<CityPlayerDB>([&](CityPlayerDB& player) {
    player.Id = id;
    player.Name = "Walker";
    player.RoleId = roleId;
    player.MountLevel = mountLevel;
    player.Level = level;
  });
}

}  // namespace pelor::ui::hall
