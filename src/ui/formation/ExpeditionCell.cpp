/*
 * Shows an own hero in a line-up list and passes on the taps on it. commitData refills the icon
 * from the list's current entry and derives isDead_ from the carried state. TriggeredHander reads
 * that mark before it announces the tap.
 */
#include "ui/formation/ExpeditionCell.h"

#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/FormationCells.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"

namespace pelor::ui::formation {

ExpeditionCell::ExpeditionCell() = default;
ExpeditionCell::~ExpeditionCell() = default;

void ExpeditionCell::initialize() {
  CellOf<FormationDate>::initialize();
  // The cell takes the taps: the icon only shows.
  icon_ = add<ExpeditionIcon>({.touchable = false});
}

void ExpeditionCell::commitData() {
  const auto entry = item();
  const auto& hero = entry ? entry->role() : nullptr;
  icon_->setVisible(hero != nullptr);
  // Cleared ahead of the early return, so that an empty entry does not inherit the mark of the
  // hero shown before.
  isDead_ = false;
  if (!hero) return;
  icon_->setRoleIcon(hero);
  icon_->setRoleSelect(standsOnStage(owner(), entry));
  const auto state = BurningFormationLayer::carriedStateOf(entry->roleId());
  isDead_ = state->HpRate <= 0;
  icon_->setRoleDync(state);
}

void ExpeditionCell::TriggeredHander() {
  if (!isDead_) announceTap(owner(), item());
}

}  // namespace pelor::ui::formation
