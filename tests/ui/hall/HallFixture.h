#pragma once

#include <functional>
#include <vector>

#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/ui/TestUi.h"
#include "ui/hall/HallScene.h"

namespace pelor {
class CityPlayerDB;
class HallSceneUnit;
class SceneManager;
}  // namespace pelor

namespace pelor::ui::hall {

class NPCSceneUnit;

/// The hall of the sample world, entered through a real scene director, on a stage of design size.
/// Its sheets hold a few NPCs of known places, whose packs come from the sample world.
class HallFixture : public test::TestUi {
 public:
  static constexpr Point kEntry{640, 262};
  static constexpr Point kOtherEntry{330, 236};

  HallFixture();
  /// With the NPC rows as `adjust` leaves them.
  explicit HallFixture(const std::function<void(std::vector<SheetNPCData>&)>& adjust);
  ~HallFixture();

  /// Enters a city through the director, shows the scene and lets its packs arrive.
  void enterHall(int city = 2000);
  /// Answers the request for the city's players, when one is waiting.
  void answerCityPlayers(const RecordList<CityPlayerDB>& players);

  Ref<SceneManager> director() const;
  Ref<HallScene> hall() const;
  Ref<UnitData> avatar() const { return hall()->playerRole(); }
  Point avatarAt() const;
  Ref<HallSceneUnit> avatarSprite() const;
  std::vector<Ref<NPCSceneUnit>> npcs() const;
  Ref<NPCSceneUnit> npc(int id) const;
  std::vector<Ref<HallSceneUnit>> avatars() const;

  /// Taps a point of the unit layer through the real hit test.
  void tapGround(Point at);
  /// Lets time pass until the avatar stands still, at most `seconds`.
  void walk(double seconds = 20);

  std::vector<SheetNPCData> npcRows;
};

/// A listed player of the city.
Ref<CityPlayerDB> cityPlayer(EntityId id, int roleId = 1, int mountLevel = 0, int level = 5);

}  // namespace pelor::ui::hall
