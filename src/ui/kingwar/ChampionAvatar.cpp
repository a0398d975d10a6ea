/*
 * Fills a `UnitData` from the champion's record, attaches it to a new `HallSceneUnit` and adds
 * that to the parent, so callers get a finished avatar to keep.
 */
#include "ui/kingwar/ChampionAvatar.h"

#include "engine/display/Sprite.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::kingwar {
namespace {

constexpr double avatarScale = 1.2;

}  // namespace

Ref<HallSceneUnit> addChampionAvatar(Sprite& parent, const KingsWarCombatPlayerDB& champion,
                                     int camp, Point feet) {
  const auto unit = make<UnitData>();
  unit->isLead = true;
  unit->combatCamp = camp;
  unit->shape = champion.shape();
  unit->setMountLevel(champion.mountLevel);
  unit->pos = feet;
  const auto avatar = make<HallSceneUnit>();
  // Growth with depth is off, so that the fixed scale holds wherever the feet stand.
  avatar->setGrowsWithDepth(false);
  avatar->setRoleScale(avatarScale);
  avatar->attach(unit);
  avatar->setTouchable(false);
  parent.addChild(avatar);
  avatar->setPosition(feet.x, feet.y);
  return avatar;
}

}  // namespace pelor::ui::kingwar
