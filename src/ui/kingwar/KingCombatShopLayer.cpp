#include "ui/kingwar/KingCombatShopLayer.h"

#include <cstdint>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int fewest = 1;
constexpr int most = 99;
constexpr double listX = 23;
constexpr double cellGap = 8;
/// Dark enough to read on the tile's light face.
constexpr Rgb nameColor = 0x503C29;

KingCombatManager& war() {
  return *Global::kingcombatMgr();
}

std::string currencyName(int type) {
  const auto row = SheetResourceTypeData::findByPK(type);
  return row ? row->Name : "";
}

}  // namespace

BuyItemContent::BuyItemContent(Ref<KingCombatShopData> goods, Callback<void()> callCb)
    : ScaleDisplayObjectAnimatable(Width, Height),
      goods_(std::move(goods)),
      callCb_(std::move(callCb)) {}

BuyItemContent::~BuyItemContent() = default;

void BuyItemContent::addToStageHandler() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Common::gameImage("tooltip/tooltip_bg"));
  add<GameLabel>(
      {.x = 0, .y = 14, .width = Width}, Lang::Goods_buy(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  add<ItemTitle>({.x = 20, .y = 44})->setData(goods_->item());
  add<GameLabel>({.x = 24, .y = 140}, Lang::Buy_Price1(), LabelStyle{.size = 14});
  add<ResIconLabel>({.x = 110, .y = 138},
                    ResourceAmount{.type = goods_->currencyType(), .count = goods_->price()});
  add<GameLabel>({.x = 24, .y = 172}, Lang::Select_Buy_Count(), LabelStyle{.size = 14});
  add<GameLabel>({.x = 24, .y = 250}, Lang::NeedGold(), LabelStyle{.size = 14});
  total_ = add<ResIconLabel>({.x = 110, .y = 248}, ResourceAmount{.type = goods_->currencyType(),
                                                                  .count = goods_->price()});
  buy_ = add<GameButton>({.x = (Width - 130) / 2, .y = 292, .width = 130}, Lang::Buy());
  buy_->on(Event::Triggered, this, &BuyItemContent::onBuy);
  startOpen();
}

void BuyItemContent::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  chooser_ = add<NumberSelectePane>({.x = 20, .y = 196}, fewest, most);
  chooser_->on(GameEvent::ADDNUMBERCHENG, this, [this] { showTotal(chooser_->current()); });
}

void BuyItemContent::showTotal(int count) {
  total_->setCount(std::int64_t{goods_->price()} * count);
}

namespace {

/// The war shop's purchase in flight, from whichever buy pop-up sent it: a pop-up closed and opened
/// again while it waits sends no second one. It lives as long as the process; the request alone
/// keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

void BuyItemContent::onBuy() {
  if (!war().kingShopIsOpen()) return Global::windowMgr()->showMsg(Lang::Shop_Close());
  // Until the pop-up has grown in there is no amount to buy, and one purchase goes at a time.
  if (!chooser_ || purchase().isBusy()) return;
  const int count = chooser_->current();
  if (count < fewest) return;
  const auto& goods = goods_->goods();
  if (!goods) return;
  if (goods_->playerHaveCount() < std::int64_t{goods_->price()} * count) {
    return Global::windowMgr()->showMsg(currencyName(goods_->currencyType()) + Lang::Not_Enough());
  }
  purchase()
      .hold(Global::rpc()->KingWarBuyShopItem(goods_->index, goods->ItemId, count))
      .callback(this, [this](int result) {
        if (result != 0) return;
        if (!isDisposed()) remove();
        callCb_();
      });
}

void BuyItemContent::onDispose() {
  chooser_ = nullptr;
  total_ = nullptr;
  buy_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

KingCombatShopCell::KingCombatShopCell() : goods_(make<KingCombatShopData>()) {}

KingCombatShopCell::~KingCombatShopCell() = default;

void KingCombatShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<IconBase>({.x = (Width - 72) / 2, .y = 30, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>({.x = (Width - 150) / 2, .y = 6, .width = 150, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .align = TextAlign::Center, .wrap = true});
  price_ = add<ResIconLabel>({.x = 50, .y = 106, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Gold});
  price_->setIconScale(0.65);
}

void KingCombatShopCell::commitData() {
  goods_->updateItemInfo(item());
  goods_->index = index();
  const auto& sold = goods_->item();
  icon_->setData(sold);
  name_->setText(sold ? sold->Model->Name : "");
  price_->setVisible(sold != nullptr);
  price_->setResType(goods_->currencyType());
  price_->setCount(goods_->price());
  price_->setColor(goods_->titleColor());
}

void KingCombatShopCell::TriggeredHander() {
  if (!war().kingShopIsOpen()) return Global::windowMgr()->showMsg(Lang::ActivityOver());
  // Goods whose item the sheet lacks open nothing.
  if (!goods_->item()) return;
  Global::windowMgr()->toopTip(
      make<BuyItemContent>(goods_, Callback<void()>{this, [this] {
                                                      if (const auto list = owner())
                                                        list->updateAllItems();
                                                    }}));
}

void KingCombatShopCell::onDispose() {
  icon_ = nullptr;
  name_ = nullptr;
  price_ = nullptr;
  ShopCell::onDispose();
}

KingCombatShopLayer::KingCombatShopLayer() = default;

KingCombatShopLayer::~KingCombatShopLayer() = default;

void KingCombatShopLayer::initialize() {
  for (const auto& [type, x] :
       {std::pair{Enums::eResourceType_Gold, 40.0}, {Enums::eResourceType_KingWarScore, 200.0}}) {
    const auto balance = add<ResIconLabel>({.x = x, .y = 10}, ResourceAmount{.type = type});
    balance->setIconScale(0.8);
    balance->addEventHandler();
  }
  grid_ = add<ShopGrid>({.x = listX, .y = 52}, cellGap);
  grid_->setGoods<KingCombatShopCell>(war().kingShopItemList());
}

const Ref<GameList>& KingCombatShopLayer::list() const {
  return grid_->list();
}

const PageArrows& KingCombatShopLayer::arrows() const {
  return grid_->arrows();
}

void KingCombatShopLayer::close() {
  Global::windowMgr()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
}

void KingCombatShopLayer::onDispose() {
  grid_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
