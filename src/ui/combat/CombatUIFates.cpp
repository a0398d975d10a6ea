// The fate icons of both line-ups, as their units enter.

#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "ui/combat/CombatKinds.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/heroes/CombatFormationFate.h"

namespace pelor::ui::combat {
namespace {

constexpr double kFatesY = 85;
/// Kinds with fates on both sides.
constexpr std::initializer_list<int> kBothFatesKinds = {8, 15, 16, 18, 22};

}  // namespace

// Hands each entering unit to the fate row of its camp, 1 on the left and 2 on the right. Rows are
// made on first need, and the right one only for the kinds with fates on both sides, so elsewhere
// a unit of camp 2 adds no icon.
void CombatUILayer::onEnterScene(Event& event) {
  const auto ud = event.data().tryAs<Ref<UnitData>>().value_or(nullptr);
  // The role id pushed below is read from the sheet row.
  if (!ud || !ud->sheetData) return;
  if (isKindOf(currentCombatKind(), kBothFatesKinds)) {
    if (!rightFates_) {
      rightFates_ = addChild({.x = viewWidth_, .y = kFatesY},
                             make<CombatFormationFate>(CombatFormationFate::RIGHT));
    }
    if (ud->combatCamp == 2) rightFates_->pushRoleId(ud->sheetData->ID);
  }
  if (!leftFates_) {
    leftFates_ =
        addChild({.x = 0, .y = kFatesY}, make<CombatFormationFate>(CombatFormationFate::LEFT));
  }
  if (ud->combatCamp == 1) leftFates_->pushRoleId(ud->sheetData->ID);
}

}  // namespace pelor::ui::combat
