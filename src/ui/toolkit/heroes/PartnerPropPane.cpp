/*
 * Shows a hero's description and properties in a scrolling column. init builds the headings and
 * the empty labels once, before there is a hero, and keeps references to the parts that change;
 * updata fills those from the role and its sheet row, so a change of hero rebuilds nothing here.
 */
#include "ui/toolkit/heroes/PartnerPropPane.h"

#include "assets/res/Res.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/heroes/RoleManager.h"
#include "ui/toolkit/heroes/PropPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/labels/TitleLacePane.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr double innerWidth = 220;
constexpr double listHeight = 345;

}  // namespace

PartnerPropPane::PartnerPropPane() = default;

PartnerPropPane::~PartnerPropPane() = default;

void PartnerPropPane::init() {
  list_ = add<ScrollContainer>({.width = width(), .height = listHeight});
  // A padding of 10 on either side of the 240 wide list leaves the 220 of innerWidth, so the two
  // must change together.
  list_->setLayout(VerticalLayout{.gap = 10, .padding = Insets::all(10)});
  const auto& column = list_->content();

  column->add<TitleLacePane>(Lang::Hero_Intro());
  // Side by side, faction and class would not fit in English: this column puts one under the other.
  const auto titles = column->add<HorizontalLayoutDisplay>(innerWidth);
  titles->setGap(2);
  const TitleLabelStyle valueStyle{.valueColor = AssetsPack::LABEL_ORANGE};
  factionLab_ = titles->add<TitleLabel>(Lang::Team(), "", valueStyle);
  classLab_ = titles->add<TitleLabel>(Lang::Occupation(), "", valueStyle);
  descLab_ = column->add<GameLabel>({.width = innerWidth}, "",
                                    LabelStyle{.size = AssetsPack::lable_size3, .wrap = true});
  column->add<TitleLacePane>(Lang::Hero_Attrs());
  propPane_ = column->add<PropPane>();

  // Added after the list, so it lies over the column's lower edge, from y 320 to 350. It takes no
  // touches, so that a drag begun there can still reach the list.
  addChild({.x = (width() - 230) / 2,
            .y = height() - 30,
            .width = 230,
            .height = 30,
            .touchable = false},
           Res::getScale9Image("ui/ui", "black_light"));
}

void PartnerPropPane::updata() {
  const SheetRoleData& row = *role()->Model;
  descLab_->setText(row.Desc);
  // This just marks the property pane for redrawing; its rows follow at its next draw.
  propPane_->setRole(role());
  factionLab_->setValue(Global::roleMgr()->getRoleFactionName(role()));
  classLab_->setValue(Enums::CLASS_NAME(row.Class));
}

}  // namespace pelor
