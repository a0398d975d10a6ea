#pragma once

#include "engine/base/Callback.h"
#include "game/records/MarketItemDB.h"
#include "ui/shop/ShoopGood.h"
#include "ui/toolkit/items/TooltipBase.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class GameLabel;
class IconBase;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::shop {

class BuyItemContent;

/// The item panel of a goods, whose one button buys it.
class BuyItem : public TooltipBase {
 public:
  explicit BuyItem(Callback<void()> onBuy) : onBuy_(std::move(onBuy)) {}

  const std::vector<Ref<GameButton>>& buttons() const { return buttonList(); }

 protected:
  void buttonClick(int position) override;

 private:
  Callback<void()> onBuy_;
};

/// The buy tooltip of one goods: its item panel over the goods as they were when it opened. Its
/// button asks the shop window to buy them; the window removes it once the purchase has gone
/// through.
class BuyItemContent : public ScaleDisplayObjectAnimatable {
 public:
  using Buyer = Callback<void(const Ref<ShoopGood>&, const Ref<BuyItemContent>&)>;

  BuyItemContent(Ref<ShoopGood> goods, Buyer buyer);
  ~BuyItemContent() override;

  bool closesOnOverlayTap() const override { return true; }
  const Ref<ShoopGood>& goods() const { return goods_; }
  const Ref<BuyItem>& panel() const { return panel_; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  Ref<ShoopGood> goods_;
  Buyer buyer_;
  Ref<BuyItem> panel_;
};

/// One goods of a refreshable shop: its icon, name and price in its currency, white while the
/// player can pay for it and red otherwise, stamped once sold and badged while discounted. The
/// shop's `MarkerState` comes through the list's argument.
class ShopsCell : public ShopCellOf<MarketItemDB> {
 public:
  ShopsCell();
  ~ShopsCell() override;

  const Ref<ShoopGood>& goods() const { return goods_; }
  const Ref<ResIconLabel>& price() const { return price_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<ShoopGood> goods_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
};

}  // namespace pelor::ui::shop
