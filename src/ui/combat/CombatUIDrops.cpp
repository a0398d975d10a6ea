// The drops of a fight: boxes thrown out of dying units, and money rising from them.

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/records/ResourceDB.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/scene/battle/DropItemsLayer.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/labels/TextBgPane.h"

namespace pelor::ui::combat {

void CombatUILayer::createDropItems() {
  dropItems_ = add<DropItemsLayer>();
  if (const auto fights = Global::combatMgr()) {
    fights->on(GameEvent::COMBAT_DROPITEMS, this, &CombatUILayer::onDropItems);
  }
}

void CombatUILayer::onDropItems(Event& event) {
  const auto figure = event.data().tryAs<Ref<SceneUnit>>().value_or(nullptr);
  if (!figure || !figure->unitData()) return;
  const auto& unit = figure->unitData();
  // The drops layer throws from points of the stage.
  const Point at = figure->localToGlobal({0, 0});
  if (!unit->resourcesList.empty()) dropItems_->queueItems(unit->resourcesList, at.x, at.y);
  if (unit->dropMoney > 0) {
    dropItems_->dropMoney(unit->dropMoney, at.x, at.y);
    if (money_) addToCounter(money_, unit->dropMoney);
  }
}

}  // namespace pelor::ui::combat
