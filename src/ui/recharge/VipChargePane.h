#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/recharge/RechargeGoods.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::recharge {

class PurchaseRoad;

/// The goods that real money buys. It lives in the VIP window's goods view and buys along the
/// window's purchase road, whose overlay the window hosts.
///
/// The pane never credits anything: the server pushes the gold, the month card and the records,
/// and the pane only redraws and takes the overlay away. A pane built while a purchase is pending
/// shows the overlay again.
class VipChargePane : public Sprite {
 public:
  static constexpr int ITEMTYPE_MONTHCARD = RechargeGoods::monthCard;
  static constexpr double Width = 725;

  /// Every goods, in table order, with the gold amounts of the current channel.
  static GoodsList BuyItemList();
  /// Null for an id that the table lacks.
  static Ref<RechargeGoods> goodsById(int goodsId);
  static bool isMonthCardExpired();
  static std::string createDesc(const RechargeGoods& goods);
  /// How often the player has bought the goods.
  static int RechargeIdNum(int goodsId);
  /// The height that leaves room for what the VIP window shows above the pane.
  static double paneHeight();

  explicit VipChargePane(const Ref<PurchaseRoad>& road);
  ~VipChargePane() override;

  /// The height that it was built with.
  double paneHeightShown() const { return height_; }
  const Ref<GameList>& list() const { return list_; }
  const Ref<PurchaseRoad>& road() const { return road_; }

  /// Starts buying the goods.
  void pays(const Ref<RechargeGoods>& goods);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void offerRechargeRewards();
  void updata(bool fromEvent);
  void onMonthTime() { updata(true); }
  void onCellTriggered(Event& event);
  void onPushed(Event& event);

  Ref<PurchaseRoad> road_;
  Ref<GameList> list_;
  double height_ = 0;
};

}  // namespace pelor::ui::recharge
