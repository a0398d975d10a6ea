#include "ui/partner/ComposeItem.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/partner/GetItemPane.h"
#include "ui/partner/ItemToolPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/panels/TooltipPanel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

bool isHeld(const Ref<ItemDB>& item) {
  return item && Global::bagMgr()->getItemCountById(item->Id) > 0;
}

bool isSameItem(const Ref<ItemDB>& one, const Ref<ItemDB>& other) {
  return one && other && one->Id == other->Id;
}

}  // namespace

ComposeItem::ComposeItem(Ref<ComposeDate> compose, Callback<void(bool, int)> callFun)
    : SidePanePopUp(TooltipPanel::Width, TooltipPanel::Height),
      record_(std::move(compose)),
      callFun_(std::move(callFun)) {}

ComposeItem::~ComposeItem() = default;

Ref<GetItemPane> ComposeItem::trailPane() const {
  return refCast<GetItemPane>(sidePane());
}

void ComposeItem::addToStageHandler() {
  toolPane_ = add<ItemToolPane>();
  toolPane_->onButton = {this, &ComposeItem::onButton};
  // A trail left by an earlier slot, through a wear that kept it, is not this slot's. The slot's
  // item may come as a new record of the same item.
  const auto& trail = record_->composeItemList();
  if (!trail.empty() && !isSameItem(trail.front(), record_->item)) record_->clearComposeItemList();
  fill();
  startOpen();
  if (record_->selectItemLength() > 0) openTrail();
}

void ComposeItem::fill() {
  const auto& item = record_->item;
  const auto& role = record_->role;
  if (!item || !item->Model || !role) return toolPane_->setItemInfo(nullptr);
  std::string label = Lang::Synthetic_Formula();
  if (role->checkRoleHaveItem(item)) {
    label = Lang::OK();
  } else if (isHeld(item)) {
    label = Lang::Wear();
  } else if (item->matarialList().empty()) {
    label = Lang::Gain_Method1();
  }
  toolPane_->show(item, role, std::move(label));
  if (const auto button = toolPane_->button()) button->setEnabled(!trailPane() || isHeld(item));
}

void ComposeItem::onButton() {
  record_->openType = ComposeDate::PUBLIC_TYPE;
  const auto& item = record_->item;
  if (record_->role && record_->role->checkRoleHaveItem(item)) return removeAtOnce();
  if (isHeld(item)) {
    // The owner wears it and shows the outcome; the tooltip does not wait for that.
    equipFun(record_->role, item, record_->index);
    return removeAtOnce();
  }
  if (!trailPane()) openTrail();
}

void ComposeItem::openTrail() {
  const auto trail = make<GetItemPane>();
  trail->closeFun = {this, &ComposeItem::closeTrail};
  openSidePane(trail);
  trail->setComposeInfo(record_);
  fill();
}

void ComposeItem::closeTrail(bool all) {
  if (all) return removeAtOnce();
  // A second Return while the trail slides back: the owner has heard of it once.
  if (isClosingSidePane()) return;
  callFun_(false, -1);
  closeSidePane({this, [this] {
                   record_->clearComposeItemList();
                   fill();
                 }});
}

void ComposeItem::removeAtOnce() {
  Global::windowMgr()->removePopUp(this, true);
}

void ComposeItem::remove() {
  if (!isClosing()) record_->clearComposeItemList();
  SidePanePopUp::remove();
}

void ComposeItem::onDispose() {
  callFun_.reset();
  equipFun.reset();
  SidePanePopUp::onDispose();
}

}  // namespace pelor::ui::partner
