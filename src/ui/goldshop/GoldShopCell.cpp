#include "ui/goldshop/GoldShopCell.h"

#include <cstdint>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/ItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/goldshop/GoldMarketState.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::goldshop {
namespace {

/// Dark enough to read on the cell's light face.
constexpr Rgb nameColor = 0x503C29;
constexpr Rgb countColor = 0x4A2811;

/// The gold shop's purchase in flight, from whichever pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

std::string goldName() {
  const auto row = SheetResourceTypeData::findByPK(Enums::eResourceType_Gold);
  return row ? row->Name : "";
}

}  // namespace

GoldBuyContent::GoldBuyContent(Ref<GoldShopGood> goods, Callback<void(int)> bought)
    : ScaleDisplayObjectAnimatable(Width, Height),
      goods_(std::move(goods)),
      bought_(std::move(bought)) {}

GoldBuyContent::~GoldBuyContent() = default;

void GoldBuyContent::addToStageHandler() {
  addChild({.touchable = false}, Res::getMovieClip("ui/ui", "sell_bg"));
  add<GameLabel>(
      {.x = 24, .y = 30, .width = 204}, Lang::Goods_buy(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  add<ItemTitle>({.y = 48})->setData(goods_->item());
  add<GameLabel>({.x = 32, .y = 152}, Lang::Buy_Price1());
  add<ResIconLabel>({.x = 117, .y = 152},
                    ResourceAmount{.type = goods_->currencyType(), .count = goods_->price()});
  add<GameLabel>({.x = 32, .y = 184}, Lang::Select_Buy_Count(), LabelStyle{.color = countColor});
  add<GameLabel>({.x = 32, .y = 269}, Lang::NeedGold());
  total_ = add<ResIconLabel>({.x = 117, .y = 269}, ResourceAmount{.type = goods_->currencyType(),
                                                                  .count = goods_->price()});
  buy_ = add<GameButton>({.x = 60, .y = 299, .width = 130}, Lang::Buy());
  buy_->on(Event::Triggered, this, &GoldBuyContent::onBuy);
  startOpen();
}

void GoldBuyContent::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  chooser_ = add<NumberSelectePane>({.x = 26, .y = 208}, 1, goods_->maxCount());
  chooser_->on(GameEvent::ADDNUMBERCHENG, this,
               [this] { total_->setCount(std::int64_t{goods_->price()} * chooser_->current()); });
}

void GoldBuyContent::onBuy() {
  if (!chooser_ || purchase().isBusy() || isClosing()) return;
  if (goods_->shopInfo && goods_->shopInfo->shopClose())
    return Global::windowMgr()->showMsg(Lang::Shop_Close());
  const int count = chooser_->current();
  // The chooser holds only its upper bound: a number typed below 1 buys nothing.
  if (count < 1 || count > goods_->maxCount()) return;
  if (goods_->playerHaveCount() < std::int64_t{goods_->price()} * count)
    return Global::windowMgr()->showMsg(goldName() + Lang::Not_Enough());
  const auto& slot = goods_->slot();
  if (!slot) return;
  // The pieces are counted for the slot asked for, whatever the cell shows by then.
  const int index = goods_->index();
  const auto bought = bought_;
  purchase()
      .hold(Global::rpc()->BuyGoldShopItem(index, slot->ItemId, count))
      .callback(this, [this, index, count, bought](int result) {
        if (result != 0) return;
        GoldShopGood::buyGood(index, count);
        if (!isDisposed()) Global::windowMgr()->removePopUp(this, true);
        if (bought) bought(index);
      });
}

void GoldBuyContent::onDispose() {
  goods_ = nullptr;
  chooser_ = nullptr;
  total_ = nullptr;
  buy_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

GoldShopCell::GoldShopCell() : goods_(make<GoldShopGood>()) {}

GoldShopCell::~GoldShopCell() = default;

void GoldShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<TriggeredIcon>({.x = 66, .y = 40, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>(
      {.x = (Width - 150) / 2, .y = 3, .width = 150, .touchable = false}, "",
      LabelStyle{.color = nameColor, .align = TextAlign::Center, .leading = -6, .wrap = true});
  price_ = add<ResIconLabel>({.x = 38, .y = 103, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Gold});
  price_->setIconScale(0.65);
  price_->setGap(15);
}

void GoldShopCell::commitData() {
  goods_->updateItemInfo(item(), index());
  const auto list = owner();
  goods_->shopInfo = list ? list->arg().valueOr(Ref<GoldMarketState>{}) : nullptr;
  const auto& sold = goods_->item();
  const bool known = sold && sold->Model;
  icon_->setData(known ? Ref<IiconBaseData>(sold) : nullptr);
  name_->setText(known ? sold->Model->Name : "");
  price_->setVisible(known);
  price_->setCount(goods_->price());
  price_->setColor(goods_->titleColor());
  showSold(goods_->isSold(), item());
}

void GoldShopCell::TriggeredHander() {
  const auto windows = Global::windowMgr();
  if (!goods_->shopInfo || goods_->shopInfo->shopClose())
    return windows->showMsg(Lang::ActivityOver());
  if (goods_->isSold()) return windows->showMsg(Lang::Sale_Over());
  // A slot whose item the sheet lacks opens nothing.
  const auto& sold = goods_->item();
  if (!sold || !sold->Model) return;
  auto shown = make<GoldShopGood>();
  shown->shopInfo = goods_->shopInfo;
  shown->updateItemInfo(goods_->slot(), goods_->index());
  windows->toopTip(make<GoldBuyContent>(shown, Callback<void(int)>(this, &GoldShopCell::onBought)));
}

void GoldShopCell::onBought(int index) {
  if (isDisposed() || !item() || goods_->index() != index) return;
  if (const auto shop = grid()) shop->stampNext(item());
  commitData();
}

void GoldShopCell::onDispose() {
  goods_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  price_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::goldshop
