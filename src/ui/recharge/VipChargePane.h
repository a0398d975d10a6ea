#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/recharge/RechargeGoods.h"

namespace pelor {
class DelayedCall;
class Event;
class GameList;
class Json;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The goods that real money buys, and the road to buying them: a store purchase through the
/// purchase bridge, or a web checkout through the pay service. It lives in the VIP window's goods
/// view, which hosts the waiting overlay.
///
/// The pane never credits anything: the server pushes the gold, the month card and the records,
/// and the pane only redraws and takes its overlay away. What a purchase leaves pending is kept by
/// the data manager, so a store result that arrives after the pane has gone still counts, and a
/// pane built meanwhile shows the overlay again.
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

  /// 1 asks the VIP window for a new overlay; any other type takes the overlay away.
  static void purchaseAnim(int type);
  /// Writes a status into the overlay shown, if any.
  static void updateCzdesc(int status);

  /// The height that it was built with.
  double paneHeightShown() const { return height_; }
  const Ref<GameList>& list() const { return list_; }

  /// Starts buying the goods.
  void pays(const Ref<RechargeGoods>& goods);
  /// A result of the purchase bridge. It may come after the pane has been released.
  void payCall(int result, const std::string& desc = "");

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void offerRechargeRewards();
  void updata(bool fromEvent);
  void onMonthTime() { updata(true); }
  void onCellTriggered(Event& event);
  void onPushed(Event& event);
  bool usesWebCheckout() const;
  void PayPalCallback(const Json& values);
  void onBrowserFailed();
  void setStatus(int status);

  Ref<GameList> list_;
  double height_ = 0;
  Ref<DelayedCall> closeLater_;
  std::string currentOrder_;
};

}  // namespace pelor::ui::recharge
