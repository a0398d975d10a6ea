/*
 * Turns the list of the city's players into strolling avatars. init makes the controller and asks
 * for the list; onCityPlayers then builds a unit for each entry but the player's own, settles
 * where it stands and hands it to the controller. Outside the city scene no controller is made, so
 * pause and resume do nothing.
 */
#include "ui/hall/bots/BotManager.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/model/DataManager.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {

void BotManager::init(const Ref<SceneManager>& sceneManager) {
  if (isDisposed() || !sceneManager || sceneManager->sceneType() != Enums::SceneType_City) return;
  controller_ = make<MovearoundController>();
  controller_->init(sceneManager);
  // Comes last because the list may arrive within this call, and onCityPlayers drops it unless the
  // controller exists.
  Global::dataMgr()->getCityPlayers({this, &BotManager::onCityPlayers});
}

void BotManager::onCityPlayers(const RecordList<CityPlayerDB>& players) {
  if (!controller_ || controller_->isDisposed()) return;
  const EntityId own = Global::dataMgr()->player()->entityId;
  int entityId = 0;
  controller_->keepThePlayerInSight();
  for (const auto& player : players) {
    if (player->Id == own) continue;
    auto bot = make<BotState>();
    // Numbers start at 1 for each list, and the player's own entry, skipped above, uses none up.
    bot->unitData = unitOf(*player, ++entityId);
    bot->unitData->pos = controller_->standingSpot(bot->unitData->pos, *bot->unitData);
    bot->posX = bot->unitData->pos.x;
    bot->posY = bot->unitData->pos.y;
    controller_->addBot(bot);
  }
}

Ref<UnitData> BotManager::unitOf(const CityPlayerDB& player, int entityId) {
  auto unit = make<UnitData>();
  unit->entityId = entityId;
  unit->pos = {randomBetween(0, 1990), randomBetween(150, 300)};
  unit->sceneId = 0;
  unit->combatCamp = Common::random(1, 3);
  unit->shape = player.RoleId == 0 ? 1008 : 1007;
  unit->name = player.playerName();
  unit->setMountLevel(player.MountLevel);
  unit->setSpeed(HallSceneUnit::speedOfMount(player.MountLevel));
  unit->roleLevel = player.Level;
  // Negative levels are raised to 0 before the cast, as -1 would otherwise wrap to 4294967295.
  unit->vipLevel = static_cast<std::uint32_t>(std::max(0, player.VipLevel.value()));
  unit->isLead = false;
  return unit;
}

void BotManager::pause() {
  if (controller_) controller_->pause();
}

void BotManager::resume() {
  if (controller_) controller_->resume();
}

void BotManager::onDispose() {
  disposeAndReset(controller_);
  Object::onDispose();
}

}  // namespace pelor::ui::hall
