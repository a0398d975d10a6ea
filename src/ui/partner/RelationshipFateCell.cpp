/*
 * Shows one relation fate in a fixed-width row: the other hero's icon, and the fate's text set
 * against the right edge. setFateData only stores the row and invalidates, and the visible work is
 * done in draw. There the row is compared with mainRole_ to decide which of its two heroes the
 * icon shows, and the cell then takes the height of the taller of icon and text.
 */
#include "ui/partner/RelationshipFateCell.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLacePane.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::ui::partner {

RelationshipFateCell::RelationshipFateCell(Ref<Role> mainRole) : mainRole_(std::move(mainRole)) {}

RelationshipFateCell::~RelationshipFateCell() = default;

void RelationshipFateCell::initialize() {
  icon_ = add<RoleIcon>({.touchable = false});
  icon_->setShowLevel(false);
  icon_->setScaleOff(0.73);
  label_ = add<GameLabel>({.width = 160, .touchable = false}, "",
                          LabelStyle{.leading = 3, .wrap = true});
}

void RelationshipFateCell::setFateData(Row<SheetRelationsFateData> row) {
  row_ = row;
  invalidate();
}

void RelationshipFateCell::draw() {
  if (!row_ || !mainRole_) return;
  const auto& row = *row_;
  // A row names two heroes, and the icon takes the one that is not the main hero. With main hero
  // 5, a row of RoleID 9 and NeedRoleId 5 shows hero 9 here, and a row of RoleID 5 and NeedRoleId
  // 9 shows hero 9 in the last branch.
  if (row.NeedRoleId == mainRole_->RoleId) {
    // The pane's hero is the partner: the icon shows the hero that gains.
    if (const auto owned = Global::roleMgr()->getRoleById(row.RoleID)) {
      icon_->setData(owned);
      icon_->setDisabled(false);
    } else {
      // A hero not owned has no record to show, so one is built for display. Without a partner row
      // it gets 1 star.
      const auto info = SheetPartnerInfoData::findByPK(row.RoleID);
      icon_->setData(displayHero(row.RoleID, info ? info->InitStarLevel : 1, 1));
      icon_->setDisabled(true);
    }
  } else {
    icon_->setData(displayHero(row.NeedRoleId, row.NeedRoleStart, row.NeedRoleQuality));
    icon_->setDisabled(false);
  }
  label_->setText(relationFateLine(row, roleSheetName(row.RoleID)));
  label_->setColor(fateColor(row));
  // The new text and icon must be laid out before their sizes are read below, or the position and
  // height would come from the earlier content.
  icon_->validate();
  label_->validate();
  label_->setX(Width - label_->width());
  setSize(Width, std::max(icon_->height(), label_->height()));
}

void RelationshipFateCell::onDispose() {
  icon_ = nullptr;
  label_ = nullptr;
  mainRole_ = nullptr;
  RelationshipFateCell::Control::onDispose();
}

}  // namespace pelor::ui::partner
