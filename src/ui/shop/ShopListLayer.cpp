/*
 * Lays out the shop hub: a backdrop, a centred title and one card for each type in `Help_Type`,
 * from left to right in that order. The cards draw themselves and handle their own taps. The
 * window keeps references to them until it is disposed.
 */
#include "ui/shop/ShopListLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/shop/ShopListCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::shop {
namespace {

constexpr double cardGap = 186;

}  // namespace

void ShopListLayer::initialize() {
  addChild({.width = width(), .height = height()}, Res::getScale9Image("ui/ui", "shoplist_bg"));
  add<GameLabel>(
      {.y = 16, .width = width()}, Lang::BurningExpedition_Shop(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  // The row is centred whatever the number of types: at a width of 600 with three cards, (600 - 3
  // * 186) / 2 puts them at 21, 207 and 393.
  const double left = (width() - cardGap * std::size(Help_Type)) / 2;
  double x = left;
  for (const int type : Help_Type) {
    cards_.push_back(add<ShopListCell>({.x = x, .y = 20}, type));
    x += cardGap;
  }
}

void ShopListLayer::onDispose() {
  cards_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::shop
