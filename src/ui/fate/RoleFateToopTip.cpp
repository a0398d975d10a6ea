/*
 * Builds a pop-up that lists the sheet rows matching one hero and one partner. The pop-up passes
 * the hero to its cells through the list's `arg`, and each cell turns its row into an icon at the
 * row's thresholds and a coloured line of text. The content is built when the pop-up is added to
 * the stage, and the opening starts last.
 */
#include "ui/fate/RoleFateToopTip.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::fate {

RoleFateToopTip::RoleFateToopTip(Ref<Role> role, int needId)
    : ScaleDisplayObjectAnimatable(Width, Height), role_(std::move(role)), needId_(needId) {}

RoleFateToopTip::~RoleFateToopTip() = default;

void RoleFateToopTip::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "role_fate_addbg"));
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::RoleFateToopTipTitle(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  // Centred: (420 - 330) / 2 = 45. The list is 227 high from y 50, which leaves 16 below it.
  list_ = add<GameList>({.x = (Width - RoleFateToopTipCell::Width) / 2,
                         .y = 50,
                         .width = RoleFateToopTipCell::Width,
                         .height = Height - 66});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  // Set before the rows, since each cell reads the receiver's name from it when it commits.
  list_->setArg(role_);
  // With no hero there is no id to search by; the pop-up still opens, with an empty list.
  if (role_) {
    list_->setRows<RoleFateToopTipCell>(
        SheetRelationsFateData::findByRoleID_NeedRoleId(role_->RoleId, needId_).toVector());
  }
  startOpen();
}

void RoleFateToopTip::onDispose() {
  role_ = nullptr;
  list_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

void RoleFateToopTipCell::initialize() {
  icon_ = add<RoleIcon>({.touchable = false});
  icon_->setShowLevel(false);
  icon_->setScaleOff(0.7);
  line_ = add<GameLabel>({.x = Width - 270, .width = 270, .touchable = false}, "",
                         LabelStyle{.size = 16, .wrap = true});
}

void RoleFateToopTipCell::commitData() {
  const auto row = item();
  if (!row) return;
  icon_->setData(displayHero(row->NeedRoleId, row->NeedRoleStart, row->NeedRoleQuality));
  const auto list = owner();
  const auto receiver = list ? list->arg().tryAs<Ref<Role>>().value_or(nullptr) : nullptr;
  line_->setText(relationFateLine(*row, receiver ? roleSheetName(receiver->RoleId) : ""));
  line_->setColor(fateColor(*row));
  line_->validate();
  line_->setY(std::max(0.0, (Height - line_->height()) / 2));
}

void RoleFateToopTipCell::onDispose() {
  icon_ = nullptr;
  line_ = nullptr;
  CellOf<Row<SheetRelationsFateData>>::onDispose();
}

}  // namespace pelor::ui::fate
