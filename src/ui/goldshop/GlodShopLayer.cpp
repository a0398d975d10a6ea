/*
 * Builds the window around one GoldMarketState that the countdown, the goods and the cells share.
 * Setup either starts the countdown or, for a sale already over, queues the same ending; both ways
 * lead to onEnded, which announces the change before it closes the window.
 */
#include "ui/goldshop/GlodShopLayer.h"

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/GoldShopDB.h"
#include "ui/goldshop/GoldMarketState.h"
#include "ui/goldshop/GoldShopCell.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/shops/SoldPane.h"

namespace pelor::ui::goldshop {

GlodShopLayer::GlodShopLayer() : state_(make<GoldMarketState>()) {}

GlodShopLayer::~GlodShopLayer() = default;

void GlodShopLayer::initialize() {
  const auto gold =
      add<ResIconLabel>({.x = 40, .y = 23}, ResourceAmount{.type = Enums::eResourceType_Gold});
  gold->setIconScale(0.8);
  gold->setGap(7);
  gold->addEventHandler();
  countdown_ = add<GameTimeCtlSelf>({.x = 480, .y = 32, .touchable = false});
  countdown_->setTextModle(Lang::MarketGoodsTime());
  countdown_->on(Event::Complete, this, &GlodShopLayer::onEnded);
  grid_ = add<ShopGrid>({.x = 20, .y = 65});
  // The argument goes in before the goods: a cell takes its shop state from it when it draws, and
  // answers a tap as if the sale were over when it finds none.
  grid_->list()->setArg(Value(state_));
  grid_->setGoods<GoldShopCell>(state_->info()->Items);
  offerJunkSale();
  if (state_->shopClose()) {
    // Over already: gone at the first frame.
    juggler().delayCall({this, &GlodShopLayer::onEnded}, 0);
    // The countdown gets no end here, since a closed record's end is 0.
    return;
  }
  countdown_->endTime(state_->MarketCloseTime());
}

void GlodShopLayer::onEnded() {
  if (isDisposed()) return;
  Global::dataMgr()->announce(GameEvent::UPDATE_GLODSHOPINFO);
  close();
}

void GlodShopLayer::onDispose() {
  state_ = nullptr;
  countdown_ = nullptr;
  grid_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::goldshop
