#include "ui/discountshop/DiscountShopCell.h"

#include <string>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/discountshop/DiscountDate.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/StrikethroughLable.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/panels/TooltipPanel.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::discountshop {
namespace {

/// Dark enough to read on the cell's light face.
constexpr Rgb nameColor = 0x503C29;
/// The rate's corner stands a little lower than the shops' discount badge.
constexpr Point badgeAt{0, 2};

/// The discount shop's purchase in flight, from whichever pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

std::string goldName() {
  const auto row = SheetResourceTypeData::findByPK(Enums::eResourceType_Gold);
  return row ? row->Name : "";
}

/// A model of its own, showing what `goods` shows now.
Ref<DiscountDate> copyOf(const DiscountDate& goods) {
  auto copy = make<DiscountDate>();
  copy->shopInfo = goods.shopInfo;
  copy->index = goods.index;
  copy->updateItemInfo(goods.offer());
  return copy;
}

}  // namespace

void DiscountBuyItem::onCreate() {
  TooltipBase::onCreate();
  setItemInfo(goods_->item(), nullptr, goods_);
}

void DiscountBuyItem::buttonClick(int position) {
  if (position == 0 && buy_) buy_();
}

void DiscountBuyItem::onDispose() {
  goods_ = nullptr;
  buy_ = nullptr;
  TooltipBase::onDispose();
}

DiscountBuyContent::DiscountBuyContent(Ref<DiscountDate> goods, Weak<ShopGrid> grid)
    : ScaleDisplayObjectAnimatable(TooltipPanel::Width, TooltipPanel::Height),
      goods_(std::move(goods)),
      grid_(std::move(grid)) {}

DiscountBuyContent::~DiscountBuyContent() = default;

void DiscountBuyContent::addToStageHandler() {
  panel_ = add<DiscountBuyItem>({}, goods_, Callback<void()>(this, &DiscountBuyContent::buy));
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void DiscountBuyContent::buy() {
  const auto windows = Global::windowMgr();
  const auto shops = Global::discountMgr();
  if (purchase().isBusy() || isClosing()) return;
  if (shops->shopClose()) return windows->showMsg(Lang::Shop_Close());
  if (!goods_->isDiscountOpenState()) return windows->showMsg(Lang::DiscountShopIsNotOpen());
  if (goods_->playerHaveCount() < goods_->price())
    return windows->showMsg(goldName() + Lang::Not_Enough());
  const auto& offer = goods_->offer();
  if (!offer) return;
  // What the reply marks is what was asked for, whatever shows by then.
  const int rate = goods_->discount();
  const int index = goods_->index;
  purchase()
      .hold(Global::rpc()->BuyDiscountShopGoods(index, offer->ItemId, rate))
      .callback(this, [this, rate, index, offer](int result) {
        if (result != 0) return;
        auto pair = make<IntInt>();
        pair->iVal1 = rate;
        pair->iVal2 = index;
        Global::dataMgr()->player()->DiscountShopItemList.push_back(pair);
        const auto shop = grid_.lock();
        if (shop) shop->stampNext(offer);
        if (!isDisposed()) return remove();
        // Closed beside it already: the grid redrew then, and draws the stamp now.
        if (shop) shop->redraw();
      });
}

void DiscountBuyContent::onDispose() {
  goods_ = nullptr;
  panel_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

DiscountShopCell::DiscountShopCell() : goods_(make<DiscountDate>()) {}

DiscountShopCell::~DiscountShopCell() = default;

void DiscountShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<TriggeredIcon>({.x = 66, .y = 40, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>(
      {.x = (Width - 150) / 2, .y = 3, .width = 150, .touchable = false}, "",
      LabelStyle{.color = nameColor, .align = TextAlign::Center, .leading = -6, .wrap = true});
  price_ = add<ResIconLabel>({.x = 38, .y = 103, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Money});
  price_->setIconScale(0.65);
  price_->setGap(15);
  listPrice_ = add<StrikethroughLable>({.x = 140, .y = 108, .touchable = false});
}

void DiscountShopCell::commitData() {
  const auto list = owner();
  goods_->shopInfo = list ? list->arg().valueOr(Ref<DiscountShopInfoDB>{}) : nullptr;
  goods_->index = index();
  goods_->updateItemInfo(item());
  const auto& sold = goods_->item();
  const bool known = sold && sold->Model;
  icon_->setData(known ? Ref<IiconBaseData>(sold) : nullptr);
  name_->setText(known ? sold->Model->Name : "");
  price_->setVisible(known);
  price_->setResType(Enums::eResourceType_Gold);
  price_->setCount(goods_->price());
  price_->setColor(goods_->titleColor());
  listPrice_->setText(known ? std::to_string(goods_->lastPrice()) : "");
  showSold(goods_->isSold(), item());
  if (!std::exchange(badged_, true)) {
    showBadge(goods_->isDiscountOpenState()
                  ? "shops/discount_" + std::to_string(goods_->discountType())
                  : "shops/not_open",
              badgeAt);
  }
}

void DiscountShopCell::TriggeredHander() {
  const auto windows = Global::windowMgr();
  if (Global::discountMgr()->shopClose()) return windows->showMsg(Lang::ActivityOver());
  if (goods_->isSold()) return windows->showMsg(Lang::Sale_Over());
  // An offer whose item the sheet lacks opens nothing.
  const auto& sold = goods_->item();
  if (!sold || !sold->Model) return;
  if (const auto shop = grid()) shop->openBuyPopUp(make<DiscountBuyContent>(copyOf(*goods_), shop));
}

void DiscountShopCell::onDispose() {
  goods_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  price_ = nullptr;
  listPrice_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::discountshop
