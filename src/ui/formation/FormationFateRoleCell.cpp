#include "ui/formation/FormationFateRoleCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::ui::formation {
namespace {

constexpr int bonusSlots = 4;
constexpr std::uint32_t missingColor = 0xFF0000;
constexpr std::uint32_t bonusTitleColor = 0xFFDE00;

}  // namespace

FormationFateRoleCell::FormationFateRoleCell() = default;
FormationFateRoleCell::~FormationFateRoleCell() = default;

void FormationFateRoleCell::updateSheet(Row<SheetFormationFateData> row) {
  // A repeated row returns here, so ownership is looked up again just when the row changes.
  if (row == row_) return;
  row_ = row;
  if (icon_) icon_->removeFromParent();
  if (name_) name_->removeFromParent();
  for (const auto& label : props_) label->removeFromParent();
  props_.clear();
  if (!row_) return;

  auto hero = Global::roleMgr()->getRoleById(row_->RoleID);
  const bool owned = hero != nullptr;
  // A member that the role sheet lacks has an empty icon and no name.
  if (!owned) hero = displayHero(row_->RoleID, 1, 1);
  icon_ = addChild({.x = 0, .y = 0}, IconBase::of(hero, 0.7));
  icon_->setDisabled(!owned);

  const bool known = hero && hero->Model != nullptr;
  const std::string heroName = known ? hero->name() : std::string();
  name_ = add<GameLabel>(
      {.x = 70, .y = 4}, owned ? heroName : heroName + Lang::FormationFateNotHaveRole(),
      LabelStyle{.color = Rgb(owned ? Common::ItemColor(hero->qualitycolor()) : missingColor),
                 .size = 16});

  for (int slot = 1; slot <= bonusSlots; ++slot) {
    const int id = row_->propId(slot);
    if (id <= 0) continue;
    const PropTool bonus(id, row_->propValue(slot));
    // The place depends on the labels made so far, not on the slot, so unused slots leave no gap:
    // with slots 1 and 3 filled, the labels stand at 70 and 190.
    const double x = 70 + 120.0 * std::ssize(props_);
    props_.push_back(add<TitleLabel>(
        {.x = x, .y = 32}, bonus.porpName(), "+" + std::to_string(bonus.porpValue()),
        TitleLabelStyle{.titleColor = Rgb(bonusTitleColor), .size = 16}));
  }
}

}  // namespace pelor::ui::formation
