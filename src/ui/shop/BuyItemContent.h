#pragma once

#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor {
class BuyPanel;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::shop {

class ShoopGood;

/// The buy tooltip of one goods of a refreshable shop: its item panel over the goods as they were
/// when it opened, whose button buys them. One purchase of the shops is asked at a time, also from
/// a tooltip closed and opened again meanwhile. A purchase that goes through marks the goods asked
/// about sold, whatever the grid shows by then, lets its stamp fall and shrinks away.
class BuyItemContent : public BuyPopUp {
 public:
  BuyItemContent(Ref<ShoopGood> goods, int shopType, Weak<ShopGrid> grid);
  ~BuyItemContent() override;

  const Ref<ShoopGood>& goods() const { return goods_; }
  const Ref<BuyPanel>& panel() const { return panel_; }

 protected:
  void addToStageHandler() override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;
  void onDispose() override;

 private:
  Ref<ShoopGood> goods_;
  int shopType_;
  Weak<ShopGrid> grid_;
  Ref<BuyPanel> panel_;
};

}  // namespace pelor::ui::shop
