#pragma once

#include "ui/recharge/RechargeGoods.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameList;
class GameTimeCtlSelf;
class ResourceDB;
class Sprite;
}  // namespace pelor

namespace pelor::ui::recharge {

class PurchaseRoad;

/// The VIP recharge event: while it runs, buying one of its goods unlocks a reward that depends
/// on the player's VIP level, claimed once per goods. One row per goods of the event, a countdown
/// to its end, and the window's own purchase overlay above the list.
class VipRewardLayer : public GameWindows {
 public:
  static constexpr double Width = 720;
  static constexpr double Height = 430;

  /// The event's goods, with their prices; their names are empty.
  static GoodsList BuyItemList();
  /// Null for a goods that the event does not sell.
  static Ref<RechargeGoods> goodsById(int goodsId);

  VipRewardLayer();
  ~VipRewardLayer() override;

  const Ref<GameList>& list() const { return list_; }
  const Ref<PurchaseRoad>& road() const { return road_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onTriggered(Event& event);
  void onClaim(Event& event);
  void onClaimed(int goodsId, int result, const RecordList<ResourceDB>& rewards);
  void onProgress();

  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameList> list_;
  Ref<Sprite> overlayHost_;
  Ref<PurchaseRoad> road_;
  InFlight claiming_;
};

}  // namespace pelor::ui::recharge
