#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/records/ObjBase.h"

namespace pelor {
class CityPlayerDB;
class SceneManager;
class UnitData;
}  // namespace pelor

namespace pelor::ui::hall {

class MovearoundController;

/// Shows the other players of the world as avatars that stroll about the town. The server only
/// lists them; where they stand and walk is made up here and never reported. One placed behind the
/// Map of the Realm stands straight before it instead.
///
/// Lifetime: the hall makes one for each city it shows, and disposes it with the city or the
/// scene. A list that arrives after that is ignored.
class BotManager : public Object {
 public:
  /// Only in the hall: asks for the city's players, who may come at once from the model's cache.
  void init(const Ref<SceneManager>& sceneManager);

  void pause();
  void resume();

  /// The unit model of a listed player, numbered `entityId`, at a random spot of the ground.
  static Ref<UnitData> unitOf(const CityPlayerDB& player, int entityId);

  const Ref<MovearoundController>& controller() const { return controller_; }

 protected:
  void onDispose() override;

 private:
  void onCityPlayers(const RecordList<CityPlayerDB>& players);

  Ref<MovearoundController> controller_;
};

}  // namespace pelor::ui::hall
