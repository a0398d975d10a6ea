/*
 * Fills a scrolling list with a hero's formation fates as one numbered text and its relation fates
 * as cells. init builds the list and its titles, and updata writes into them, so init has to run
 * first. The relation rows are looked up on the first updata that finds a hero and are then kept,
 * while the formation text is put together again from the current hero on later passes too.
 */
#include "ui/partner/PartnerFatePane.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "ui/partner/RelationshipFateCell.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLacePane.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::ui::partner {
namespace {

constexpr double paneWidth = 240;
constexpr double paneHeight = 350;

}  // namespace

PartnerFatePane::~PartnerFatePane() = default;

void PartnerFatePane::init() {
  list_ = add<ScrollContainer>({.width = paneWidth, .height = paneHeight - 5});
  list_->setLayout(VerticalLayout{.gap = 10, .padding = Insets::all(10)});
  const auto& content = list_->content();
  content->add<TitleLacePane>(Lang::FormationFate());
  formationLabel_ =
      content->add<GameLabel>({.width = 200}, "", LabelStyle{.leading = 3, .wrap = true});
  content->add<TitleLacePane>(Lang::RelationshipFate());
}

void PartnerFatePane::updata() {
  if (!role()) return;
  updateFormationText();
  // The flag, not an empty list, marks the lookup as done, so a hero without rows is not looked up
  // again at each redraw.
  if (!hasRelationRows_) {
    hasRelationRows_ = true;
    for (const auto row : SheetRelationsFateData::findByRoleID(role()->RoleId))
      relationRows_.push_back(row);
    for (const auto row : SheetRelationsFateData::findByNeedRoleId(role()->RoleId))
      relationRows_.push_back(row);
  }
  if (relationRows_.empty()) {
    if (!emptyLabel_) {
      // The list's padding of 10 on either side leaves 240 - 20 = 220 for the label.
      emptyLabel_ = list_->content()->add<GameLabel>({.width = paneWidth - 20}, Lang::Null(),
                                                     LabelStyle{.align = TextAlign::Center});
    }
    return;
  }
  for (std::size_t i = 0; i < relationRows_.size(); ++i) {
    // Cells are made on the first pass and reused later: with three rows, i meets the cell count
    // at 0, 1 and 2 the first time and no more after that.
    if (i == cells_.size()) cells_.push_back(list_->content()->add<RelationshipFateCell>(role()));
    cells_[i]->setFateData(relationRows_[i]);
  }
}

void PartnerFatePane::updateFormationText() {
  std::string text;
  int number = 0;
  const std::string name = roleSheetName(role()->RoleId);
  for (const auto row : SheetFormationFateData::findByRoleID(role()->RoleId)) {
    if (number > 0) text += "\n";
    // Numbering starts at 1, and the line break goes before a line rather than after it, so two
    // rows give "1." and "2." lines with no empty line at the end.
    text += std::to_string(++number) + "." +
            Common::Substitute(
                Lang::RolesFormationFate(),
                {name, name, PropTool(row->PropId1).porpName(), std::to_string(row->PropValue1)});
  }
  formationLabel_->setText(text);
}

void PartnerFatePane::onDispose() {
  list_ = nullptr;
  formationLabel_ = nullptr;
  cells_.clear();
  emptyLabel_ = nullptr;
  PartnerPaneBase::onDispose();
}

}  // namespace pelor::ui::partner
