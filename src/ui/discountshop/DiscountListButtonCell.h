#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class DiscountShopInfoDB;
class GameButton;
class GameLabel;
}  // namespace pelor

namespace pelor::ui::discountshop {

/// A tier's way in on the discount shop's hub: its state (closed, open, or the days recharged
/// against the days it needs), decided when the cell is made, and a button that dispatches
/// `Triggered` with the tier's rate. A locked tier opens too; its goods then refuse to be bought.
class DiscountListButtonCell : public SpritePane {
 public:
  static constexpr double Width = 230;

  explicit DiscountListButtonCell(Ref<DiscountShopInfoDB> tier);
  ~DiscountListButtonCell() override;

  const Ref<GameLabel>& state() const { return state_; }
  const Ref<GameButton>& button() const { return button_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<DiscountShopInfoDB> tier_;
  Ref<GameLabel> state_;
  Ref<GameButton> button_;
};

/// A tier's heading on the hub: the days it needs in glyphs, and its rate as a picture, placed
/// for the edition's lettering.
class DiscountTitle : public SpritePane {
 public:
  explicit DiscountTitle(Ref<DiscountShopInfoDB> tier);
  ~DiscountTitle() override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<DiscountShopInfoDB> tier_;
};

}  // namespace pelor::ui::discountshop
