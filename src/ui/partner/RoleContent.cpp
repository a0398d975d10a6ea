#include "ui/partner/RoleContent.h"

#include "game/data/Lang.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/TitleLacePane.h"

namespace pelor::ui::partner {
namespace {

constexpr int columns = 3;
constexpr double titleHeight = 30;
constexpr double titleWidth = 260;
constexpr double laceWidth = 120;
/// The guide points at the first owned hero, or at the ninth cell when the summonable ones are
/// that many.
constexpr int ownedGuideStep = 125;
constexpr int guideCellLimit = 8;

}  // namespace

double RoleContent::top() const {
  // The first grid leaves room above its first row for the red dots, which the list would cut.
  return isCalled_ ? RoleIconCell::DotOverhang : titleHeight;
}

double RoleContent::height() const {
  const int rows = (static_cast<int>(cells_.size()) + columns - 1) / columns;
  return top() + rows * RoleIconCell::HELEP_HEIGHT;
}

void RoleContent::setData(const RecordList<Role>& heroes) {
  disposeChildren();
  cells_.clear();
  if (!isCalled_) {
    add<TitleLacePane>({.x = (Width - 2 * laceWidth - titleWidth) / 2, .y = 5},
                       Lang::Not_Call_Heros(), TitleLacePane::LONG_LACE_URL, titleWidth);
  }
  bool guided = false;
  for (const auto& hero : heroes) {
    const int index = static_cast<int>(cells_.size());
    const auto cell =
        add<RoleIconCell>({.x = (index % columns) * RoleIconCell::HELEP_WIDTH + 10,
                           .y = top() + (index / columns) * RoleIconCell::HELEP_HEIGHT},
                          isCalled_, tapped_);
    cell->setRole(hero);
    cells_.push_back(cell);
    if (isCalled_ && !guided && (cell->isGet() || index == guideCellLimit)) {
      guided = true;
      offerToGuide(cell, {ownedGuideStep});
    }
  }
}

void RoleContent::onDispose() {
  tapped_ = nullptr;
  cells_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::partner
