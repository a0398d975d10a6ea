#pragma once

#include "game/records/GoldShopItemDB.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class GameButton;
class GameLabel;
class NumberSelectePane;
class ResIconLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::goldshop {

class GoldShopGood;

/// The pop-up that buys pieces of one slot: the item, the unit price, the number to buy, from 1 to
/// the stock that is left, and the total. The chooser comes once the pop-up has grown in, and Buy
/// does nothing before it, for a number out of that range, nor while a purchase of the gold shop
/// waits for its answer. A purchase that goes through counts the pieces for the slot taken when it
/// was sent, goes at once, and calls `bought`.
class GoldBuyContent : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

  GoldBuyContent(Ref<GoldShopGood> goods, Callback<void(int)> bought);
  ~GoldBuyContent() override;

  bool closesOnOverlayTap() const override { return true; }

  const Ref<NumberSelectePane>& chooser() const { return chooser_; }
  const Ref<ResIconLabel>& total() const { return total_; }
  const Ref<GameButton>& buyButton() const { return buy_; }

 protected:
  void addToStageHandler() override;
  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  void onBuy();

  Ref<GoldShopGood> goods_;
  Callback<void(int)> bought_;
  Ref<NumberSelectePane> chooser_;
  Ref<ResIconLabel> total_;
  Ref<GameButton> buy_;
};

/// A slot of the gold shop: its item with the stock that is left, its name and its unit price,
/// white while one piece is affordable, and the stamp once it is sold out. The list's argument is
/// the shop's `GoldMarketState`.
class GoldShopCell : public ShopCellOf<GoldShopItemDB> {
 public:
  GoldShopCell();
  ~GoldShopCell() override;

  const Ref<GoldShopGood>& goods() const { return goods_; }
  const Ref<ResIconLabel>& price() const { return price_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  /// After a purchase of the slot `index`: this cell draws again if it still shows that slot.
  void onBought(int index);

  Ref<GoldShopGood> goods_;
  Ref<TriggeredIcon> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
};

}  // namespace pelor::ui::goldshop
