/*
 * Puts the talent's tooltip on the stage and opens the item chain beside it when the tooltip's
 * button asks; the chain reports back to update, which refreshes the tooltip before it tells the
 * opener.
 */
#include "ui/roletalent/UpLevelRoleTalent.h"

#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "ui/roletalent/RoleTalentGetItemPane.h"
#include "ui/toolkit/heroes/TooltipRoleTalent.h"
#include "ui/toolkit/panels/TooltipPanel.h"

namespace pelor::ui::roletalent {

UpLevelRoleTalent::UpLevelRoleTalent(Ref<RoleTalent> talent, Callback<void()> callback)
    : SidePanePopUp(TooltipPanel::Width, TooltipPanel::Height),
      talent_(std::move(talent)),
      callback_(std::move(callback)) {}

UpLevelRoleTalent::~UpLevelRoleTalent() = default;

Ref<RoleTalentGetItemPane> UpLevelRoleTalent::chainPane() const {
  return refCast<RoleTalentGetItemPane>(sidePane());
}

void UpLevelRoleTalent::addToStageHandler() {
  tooltip_ = make<TooltipRoleTalent>(Callback<void()>{this, &UpLevelRoleTalent::creatGetItemPane});
  // Without a talent the tooltip is given neither talent nor role, and creatGetItemPane then opens
  // nothing.
  tooltip_->setItemInfo(talent_, talent_ ? talent_->role() : nullptr);
  tooltip_->updata();
  addChild(tooltip_);
  startOpen();
}

void UpLevelRoleTalent::creatGetItemPane() {
  if (!talent_) return;
  // Built anew at every request, and given its talent before it is opened.
  const auto chain =
      make<RoleTalentGetItemPane>(Callback<void()>{this, &UpLevelRoleTalent::update});
  chain->setUpLevelTalent(talent_);
  openSidePane(chain);
  tooltip_->updata();
}

void UpLevelRoleTalent::update() {
  tooltip_->updata();
  callback_();
}

void UpLevelRoleTalent::onDispose() {
  callback_.reset();
  tooltip_ = nullptr;
  SidePanePopUp::onDispose();
}

}  // namespace pelor::ui::roletalent
