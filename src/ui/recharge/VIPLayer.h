#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Button;
class DisplayObject;
class GameLabel;
class GameProgressBar;
class GameTimeCtlSelf;
class Sprite;
class VipImage;
}  // namespace pelor

namespace pelor::ui::recharge {

class PurchaseRoad;
class PushRecharger;
class VipChargePane;
class VipContentPane;

/// The VIP and recharge window: the player's VIP level and what is missing to the next, and two
/// views, the goods (with the first-recharge banner and a pushed offer above them) and the
/// privilege pages. It always pops up over whatever is shown, and hosts the purchase overlay above
/// its content and below its close button.
///
/// A number other than 0 as its argument opens the privilege pages first; in review mode it shows
/// the goods alone.
class VIPLayer : public GameWindows {
 public:
  static constexpr double Width = 735;
  static constexpr double Height = 430;

  VIPLayer();
  ~VIPLayer() override;

  bool showsGoods() const { return isGoodsView_; }
  const Ref<VipChargePane>& goods() const { return goods_; }
  const Ref<PushRecharger>& offer() const { return offer_; }
  /// The purchase road of the goods, whose overlay this window hosts.
  const Ref<PurchaseRoad>& road() const { return road_; }
  bool showsBanner() const { return banner_ != nullptr; }
  const Ref<DisplayObject>& closeButton() const { return close_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addHeader();
  void showGoods();
  void showPrivileges();
  void toggle();
  void buildGoodsPane();
  void layOut();
  void updataFirstRechangerhandler(bool fromEvent);
  void onOfferOrGift() { updataFirstRechangerhandler(true); }
  void addBanner();
  void removeBanner();
  void updataLevel();
  void closePopUp();

  Ref<GameLabel> title_;
  Ref<VipImage> level_;
  Ref<GameTimeCtlSelf> nextLine_;
  Ref<GameProgressBar> bar_;
  Ref<Button> toggle_;
  Ref<Sprite> content_;
  Ref<Sprite> overlayParent_;
  Ref<PurchaseRoad> road_;
  Ref<VipChargePane> goods_;
  Ref<VipContentPane> privileges_;
  Ref<DisplayObject> banner_;
  Ref<Button> bannerButton_;
  Ref<PushRecharger> offer_;
  Ref<DisplayObject> close_;
  bool isGoodsView_ = false;
};

}  // namespace pelor::ui::recharge
