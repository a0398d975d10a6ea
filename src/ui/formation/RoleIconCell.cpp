#include "ui/formation/RoleIconCell.h"

#include "game/records/Role.h"
#include "ui/formation/FormationCells.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor::ui::formation {
namespace {

constexpr Rgb onStageTint = 0x999999;

/// The guide has the player put these heroes on the stage, each at a step of its own; 0 for none.
int guideStepOf(int roleId) {
  switch (roleId) {
    case 9:
      return 16;
    case 10:
      return 17;
    case 17:
      return 18;
    case 6:
      return 74;
    default:
      return 0;
  }
}

}  // namespace

RoleIconCell::RoleIconCell() = default;
RoleIconCell::~RoleIconCell() = default;

void RoleIconCell::initialize() {
  CellOf<FormationDate>::initialize();
  // The cell takes the taps: the icon only shows.
  icon_ = add<TriggeredIcon>({.touchable = false}, make<RoleIcon>());
}

void RoleIconCell::commitData() {
  const auto entry = item();
  icon_->setData(entry ? entry->role() : nullptr);
  const bool onStage = standsOnStage(owner(), entry);
  icon_->itemIcon()->setEnabledImage(onStage);
  icon_->itemIcon()->setIconColor(onStage ? onStageTint : kWhite);
  if (const int step = entry ? guideStepOf(entry->roleId()) : 0) offerToGuide(icon_, {step});
}

void RoleIconCell::TriggeredHander() {
  announceTap(owner(), item());
}

}  // namespace pelor::ui::formation
