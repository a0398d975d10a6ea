/*
 * Shows one candidate row against the hero in the list's `arg`, and leaves the binding itself to
 * whoever listens on the list. `commitData` fills in what depends on the row alone and ends with
 * `drawState`, which picks the text, colour and button label from the current records. The list's
 * refresh event runs `drawState` alone, so a bind or release changes the rows without rebuilding
 * them.
 */
#include "ui/fate/RoleFateFooterCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/fate/RoleFateToopTip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::fate {
namespace {

constexpr Rgb freeColor = 0x00FF00;
constexpr Rgb takenColor = 0xFF0000;
constexpr int stateSize = 16;

}  // namespace

void RoleFateFooterCell::initialize() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "box_border_1"));
  const auto roleIcon = make<RoleIcon>();
  roleIcon->setShowLevel(false);
  icon_ = add<TriggeredIcon>({.x = 14, .y = 14}, roleIcon);
  icon_->setScaleOff(0.8);
  // The icon's own data is ignored: the handler takes the row and the hero afresh at the time of
  // the tap.
  icon_->callBackFun = {this, [this](Ref<IiconBaseData>) { onIcon(); }};
  name_ = add<GameLabel>({.x = 104, .y = 18, .touchable = false}, "", LabelStyle{.size = 18});
  state_ = add<GameLabel>({.x = 104, .y = 56, .width = 190, .touchable = false}, "",
                          LabelStyle{.size = stateSize, .html = true, .wrap = true});
  button_ = add<GameButton>({.x = Width - 124, .y = 30});
  button_->setWidth(110);
  button_->on(Event::Triggered, this, &RoleFateFooterCell::onButton);
}

void RoleFateFooterCell::setOwner(const Ref<List>& list) {
  // Without this, a cell moved to another list would still redraw on the old list's refreshes.
  if (const auto previous = owner()) previous->off(GameEvent::ROLEFATEREREASHDATA, this);
  CellOf<Row<SheetRelationsFateData>>::setOwner(list);
  if (list) list->on(GameEvent::ROLEFATEREREASHDATA, this, &RoleFateFooterCell::drawState);
}

// Null both when the cell has no list and when `arg` holds no hero; callers must check.
Ref<Role> RoleFateFooterCell::selected() const {
  const auto list = owner();
  return list ? list->arg().tryAs<Ref<Role>>().value_or(nullptr) : nullptr;
}

void RoleFateFooterCell::commitData() {
  const auto row = item();
  if (!row) return;
  // Which partners are owned does not change while the window is open.
  partner_ = shownPartner(*row);
  const bool owned = Global::roleMgr()->getRoleById(row->NeedRoleId) != nullptr;
  icon_->setData(partner_);
  // Ownership only dims the icon here; `drawState` looks it up again to decide on the button.
  icon_->itemIcon()->setDisabled(!owned);
  name_->setText(roleSheetName(row->NeedRoleId));
  name_->setColor(partner_ ? Common::ItemColor(partner_->qualitycolor()) : AssetsPack::LABEL_WHITE);
  drawState();
}

// The order of the cases matters: a partner not owned, then one bound to this hero, then one held
// by another, then a free one. With partner 12, a hero whose `FateRoleId` is 12 gets the release
// label; if another hero holds 12, the row names that holder in red. Without a row or a hero, the
// last state stays as drawn.
void RoleFateFooterCell::drawState() {
  const auto row = item();
  const auto hero = selected();
  if (!row || !hero) return;
  const int partnerId = row->NeedRoleId;
  const auto holder = Global::roleMgr()->getFateById(partnerId);
  if (!Global::roleMgr()->getRoleById(partnerId)) {
    state_->setText(Lang::RoleFateState1());
    state_->setColor(takenColor);
    button_->setLabel(Lang::RoleFateButtonLable2());
    button_->setEnabled(false);
    return;
  }
  // Undoes the disabling that an earlier draw of this cell may have left behind.
  button_->setEnabled(true);
  // Tested before `holder`, because the lookup by partner can lead back to this same hero, which
  // must not be shown as someone else's claim.
  if (hero->FateRoleId == partnerId) {
    state_->setText(Lang::RoleFateState2());
    state_->setColor(freeColor);
    button_->setLabel(Lang::RoleFateButtonLable1());
  } else if (holder) {
    // The name carries its own colour and size as markup, since `setColor` below paints the rest
    // of the line red; `stateSize` keeps both at the same height.
    const std::string holderName = Common::setColorToString(
        roleSheetName(holder->RoleId), Common::ItemColor(holder->qualitycolor()), stateSize);
    state_->setText(Common::Substitute(Lang::RoleFateState4(), {holderName}));
    state_->setColor(takenColor);
    button_->setLabel(Lang::RoleFateButtonLable2());
  } else {
    state_->setText(Lang::RoleFateState3());
    state_->setColor(freeColor);
    button_->setLabel(Lang::RoleFateButtonLable2());
  }
}

void RoleFateFooterCell::onIcon() {
  const auto row = item();
  const auto hero = selected();
  if (!row || !hero) return;
  Global::windowMgr()->toopTip(make<RoleFateToopTip>(hero, row->NeedRoleId));
}

void RoleFateFooterCell::onButton() {
  const auto list = owner();
  // Only the row is sent; the listener reads the hero from its own selection and decides between
  // bind, release and take-over.
  if (list && item()) list->dispatch(GameEvent::UPDATE_SELECT_ROLEFATE, item());
}

void RoleFateFooterCell::onDispose() {
  icon_ = nullptr;
  name_ = nullptr;
  state_ = nullptr;
  button_ = nullptr;
  partner_ = nullptr;
  CellOf<Row<SheetRelationsFateData>>::onDispose();
}

}  // namespace pelor::ui::fate
