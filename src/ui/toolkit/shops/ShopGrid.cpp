#include "ui/toolkit/shops/ShopGrid.h"

#include "engine/base/Event.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// How far outside the view each arrow's outer edge stands.
constexpr double arrowMargin = 16;

}  // namespace

ShopGrid::ShopGrid(double gap) {
  list_ = add<GameList>({.width = Width, .height = Height});
  list_->setLayout(TiledColumnsLayout{.gap = gap});
  list_->setSelectable(false);
  list_->on(Event::Scroll, this, &ShopGrid::updateArrows);
}

void ShopGrid::afterChange() {
  // The arrows follow what the view measures, which it does when it is drawn.
  list_->validate();
  updateArrows();
}

void ShopGrid::redraw() {
  list_->updateAllItems();
  afterChange();
  // A stamp is news only at the redraw that follows the purchase: goods out of view then show
  // theirs standing when they come into view.
  falling_ = {};
}

bool ShopGrid::takeStamp(const Ref<Object>& goods) {
  if (!goods || falling_.lock() != goods) return false;
  falling_ = {};
  return true;
}

void ShopGrid::openBuyPopUp(const Ref<DisplayObject>& popUp) {
  if (!popUp) return;
  popUp->on(Event::RemovedFromStage, this, [this] {
    if (list_) redraw();
  });
  Global::windowMgr()->toopTip(popUp);
}

void ShopGrid::updateArrows() {
  if (!list_) return;
  if (!arrows_ && list_->maxHorizontalScrollPosition() > 0) {
    arrows_ = addPageArrows(*this, {-arrowMargin, Height / 2}, {Width + arrowMargin, Height / 2},
                            ArrowTaps::None);
  }
  arrows_.follow(*list_);
}

void ShopGrid::onDispose() {
  list_ = nullptr;
  arrows_ = {};
  Sprite::onDispose();
}

}  // namespace pelor
