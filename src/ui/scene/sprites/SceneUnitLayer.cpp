/*
 * Keeps the unit sprites of a scene in draw order and hides other players' avatars on request.
 * addUnit picks a place by y alone; the full order comes from sortUnits or BossSortUnits, which
 * hand their comparison to sortBy. The flag set by hiddenUnit and showUnit is read again by
 * addUnit, so that late arrivals in a city match it.
 */
#include "ui/scene/sprites/SceneUnitLayer.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

// An avatar without unit data counts as another player's.
bool isOtherPlayer(const SceneUnit& unit) {
  return unit.isHallAvatar() && !(unit.unitData() && unit.unitData()->isLead);
}

// The higher death state goes first, so a dead unit (1) is drawn behind a living one (0).
int compareDeath(const SceneUnit& a, const SceneUnit& b) {
  if (a.deadState() != b.deadState()) return a.deadState() > b.deadState() ? -1 : 1;
  return 0;
}

int compareShapes(const SceneUnit& a, const SceneUnit& b) {
  if (a.roleTextureId() < b.roleTextureId()) return -1;
  return a.roleTextureId() > b.roleTextureId() ? 1 : 0;
}

}  // namespace

void SceneUnitLayer::addUnit(const Ref<SceneUnit>& unit) {
  // A sprite of equal y is passed over: among children at 10, 20 and 30, a unit at 20 is inserted
  // at index 2. With none further down it goes last.
  int place = numChildren();
  for (int index = 0; index < numChildren(); ++index) {
    if (childAt(index)->y() > unit->y()) {
      place = index;
      break;
    }
  }
  const auto director = Global::sceneMgr();
  if (director && director->sceneType() == Enums::SceneType_City)
    unit->setVisible(!(hidesOthers_ && isOtherPlayer(*unit)));
  addChildAt(unit, place);
}

void SceneUnitLayer::removeUnit(const Ref<SceneUnit>& unit) {
  if (unit && childIndex(unit) >= 0) unit->dispose();
}

int SceneUnitLayer::compareByY(const SceneUnit& a, const SceneUnit& b) {
  if (const int dead = compareDeath(a, b)) return dead;
  if (a.y() < b.y()) return a.isNpc() ? -1 : b.isNpc() ? 1 : -1;
  // Below b, a comes after it unless a is a townsperson, whoever b is.
  if (a.y() > b.y()) return a.isNpc() ? -1 : 1;
  return compareShapes(a, b);
}

int SceneUnitLayer::bossCompareByY(const SceneUnit& a, const SceneUnit& b) {
  const bool aLeads = a.unitData() && a.unitData()->isLead;
  const bool bLeads = b.unitData() && b.unitData()->isLead;
  // Decided before the death rule, so the player's own avatar stays in front even when dead.
  if (aLeads || bLeads) return aLeads ? 1 : -1;
  if (const int dead = compareDeath(a, b)) return dead;
  if (a.y() != b.y()) return a.y() < b.y() ? -1 : 1;
  return compareShapes(a, b);
}

template <class Compare>
void SceneUnitLayer::sortBy(Compare compare) {
  // The earlier child stays first unless comparing it with the later one says otherwise.
  sortChildren([compare](const Ref<DisplayObject>& later, const Ref<DisplayObject>& earlier) {
    const auto* laterUnit = dynamic_cast<const SceneUnit*>(later.get());
    const auto* earlierUnit = dynamic_cast<const SceneUnit*>(earlier.get());
    // A child that is not a unit sprite gives false and is not moved ahead.
    return laterUnit && earlierUnit && compare(*earlierUnit, *laterUnit) > 0;
  });
}

void SceneUnitLayer::sortUnits() {
  sortBy(&SceneUnitLayer::compareByY);
}

void SceneUnitLayer::BossSortUnits() {
  sortBy(&SceneUnitLayer::bossCompareByY);
}

void SceneUnitLayer::hiddenUnit() {
  hidesOthers_ = true;
  showOthers(false);
}

void SceneUnitLayer::showUnit() {
  hidesOthers_ = false;
  showOthers(true);
}

void SceneUnitLayer::showOthers(bool visible) {
  // Loops over a copy, so the calls below could change the children without breaking the
  // iteration.
  for (const auto& child : std::vector(children())) {
    const auto unit = refCast<SceneUnit>(child);
    if (!unit || !isOtherPlayer(*unit)) continue;
    unit->setVisible(visible);
    unit->updateTitle();
    unit->updateShadow();
  }
}

}  // namespace pelor
