/*
 * Runs the window of the VIP recharge event from a fixed price table, the event's rows and a
 * countdown. A tap in a row arrives as an event on the list: Triggered carries a goods to the
 * PurchaseRoad, Click carries a goods id to the claim request. A successful claim is written into
 * the player's VipRechargeProgress, the records from which the cells work out their state, and the
 * rows are then redrawn. claiming_ keeps a second claim from starting while one is running.
 */
#include "ui/recharge/VipRewardLayer.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/VipRewardCell.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::ui::recharge {
namespace {

constexpr Rgb countdownColor = 0xFFDE00;
constexpr double listWidth = 680;
constexpr double listHeight = 320;
constexpr double listY = 105;
// Must equal the constant of the same name in VipRewardCell.cpp, which reads back the state that
// onClaimed writes.
constexpr int received = 1;

struct TableRow {
  int id;
  const char* price;
};

/// The same prices on every channel.
constexpr TableRow table[] = {{10, "2.99"},  {11, "4.99"},  {12, "9.99"},
                              {13, "19.99"}, {14, "49.99"}, {15, "99.99"}};

}  // namespace

GoodsList VipRewardLayer::BuyItemList() {
  GoodsList list;
  for (const TableRow& row : table) {
    const auto goods = make<RechargeGoods>();
    goods->id = row.id;
    goods->price = row.price;
    list.push_back(goods);
  }
  return list;
}

Ref<RechargeGoods> VipRewardLayer::goodsById(int goodsId) {
  // The list is built anew on each call, so two calls for id 12 give two objects, both priced
  // 9.99. Compare goods by id, not by pointer.
  for (auto& goods : BuyItemList()) {
    if (goods->id == goodsId) return goods;
  }
  return nullptr;
}

VipRewardLayer::VipRewardLayer() : GameWindows(Width, Height) {}

VipRewardLayer::~VipRewardLayer() = default;

void VipRewardLayer::initialize() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - 262) / 2, .y = 0, .width = 262, .height = 33, .touchable = false},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.x = (Width - 262) / 2, .y = 6, .width = 262, .touchable = false}, Lang::VipRewardTitle(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});

  add<LaceBg>({.y = 50, .alpha = 0.6, .touchable = false}, static_cast<int>(Width), 45);
  countdown_ = add<GameTimeCtlSelf>({.y = 62, .width = Width, .touchable = false},
                                    TimeStyle::Digital, kWhite);
  countdown_->setColor(countdownColor);
  countdown_->setFontSize(16);
  countdown_->setAlign(TextAlign::Center);
  countdown_->setTextModle(Lang::MarketGoodsTime());
  // Attached before endTime, so a completion raised while the end is being set would be heard too.
  countdown_->on(Event::Complete, this,
                 [this] { countdown_->setText(Lang::KingCombatActicityEnd()); });
  countdown_->endTime(Global::dataMgr()->vipRechargeInfoEndTime());

  list_ = add<GameList>(
      {.x = (Width - listWidth) / 2, .y = listY, .width = listWidth, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 5});
  list_->setSelectable(false);
  list_->setRows<VipRewardCell>(Global::dataMgr()->vipRechargeInfoInfo());
  list_->on(Event::Triggered, this, &VipRewardLayer::onTriggered);
  list_->on(GameEvent::Click, this, &VipRewardLayer::onClaim);

  // The overlay covers the list and the band; the frame's close button stays above it.
  overlayHost_ = add<Sprite>({.x = (Width - RechargeLoading::Width) / 2, .y = 35});
  road_ = make<PurchaseRoad>(overlayHost_);
  Global::dataMgr()->on(GameEvent::UPDATE_VIPRECHARGEDATA, this, &VipRewardLayer::onProgress);
}

void VipRewardLayer::onTriggered(Event& event) {
  if (const auto goods = event.data().tryAs<Ref<RechargeGoods>>(); goods && *goods)
    road_->pays(**goods);
}

void VipRewardLayer::onClaim(Event& event) {
  const auto goodsId = event.data().tryAs<int>();
  if (!goodsId || claiming_.isBusy()) return;
  // The callback may run after this function has returned, so it captures a plain copy of the id.
  const int id = *goodsId;
  claiming_
      .hold(Global::rpc()->GetVipRechargeReward(id), {this, [this] { list_->updateAllItems(); }})
      .callback(this, [this, id](int result, const RecordList<ResourceDB>& rewards) {
        onClaimed(id, result, rewards);
      });
}

void VipRewardLayer::onClaimed(int goodsId, int result, const RecordList<ResourceDB>& rewards) {
  // A result other than 0 shows no reward and leaves the progress as it was.
  if (result != 0) return;
  GetRewardPane::show("", withoutAbsent(rewards));
  // The goods claimed, whichever row shows it by now.
  auto& progress = Global::dataMgr()->player()->VipRechargeProgress;
  // Changing the record in place keeps one per goods: {12, 0} becomes {12, 1}. Where none exists
  // one is added, since the cell would otherwise read the goods as not bought.
  if (const auto known = findRecord(progress, &IntInt::iVal1, goodsId)) {
    known->iVal2 = received;
  } else {
    const auto made = make<IntInt>();
    made->iVal1 = goodsId;
    made->iVal2 = received;
    progress.push_back(made);
  }
  // onDispose clears list_, so a redraw after it would go through a null pointer. The record and
  // the reward pane above do not need the window.
  if (!isDisposed()) list_->updateAllItems();
}

void VipRewardLayer::onProgress() {
  road_->purchaseAnim(0);
}

void VipRewardLayer::onDispose() {
  claiming_.release();
  // road_ is made in initialize, so it is still null if the window is disposed before that.
  if (road_) road_->purchaseAnim(0);
  list_ = nullptr;
  countdown_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::recharge
