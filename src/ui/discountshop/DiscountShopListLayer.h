#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameTimeCtlSelf;
}  // namespace pelor

namespace pelor::ui::discountshop {

class DiscountListButtonCell;

/// The discount shop's hub: the event's tiers with their state, the strip of the event's days on
/// which the player recharged, a way to the recharge window, and the event's countdown. It reads
/// the event once, when it is first shown; a tier's button opens the tier's page, which leads
/// back here.
class DiscountShopListLayer : public GameWindows {
 public:
  /// Five rows of a week: an event that claims more shows no more.
  static constexpr int mostDays = 35;

  DiscountShopListLayer();
  ~DiscountShopListLayer() override;

  /// The days that the strip shows: (end − start) / 86400 rounded up, from 0 to `mostDays`.
  static int stripDays(int startTime, int endTime);

  const std::vector<Ref<DiscountListButtonCell>>& tiers() const { return tiers_; }
  const Ref<GameLabel>& total() const { return total_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  int daysShown() const { return daysShown_; }
  const Ref<GameButton>& rechargeButton() const { return recharge_; }

 protected:
  /// On a screen taller than the hub's art, the close button comes down with the band.
  int off() const override;
  void initialize() override;
  void onDispose() override;

 private:
  /// Where the art of a screen 450 high stands on this one: the art is centred.
  double artTop() const;
  void addDays(double top);
  void openTier(int rate);

  std::vector<Ref<DiscountListButtonCell>> tiers_;
  Ref<GameLabel> total_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameButton> recharge_;
  int daysShown_ = 0;
};

}  // namespace pelor::ui::discountshop
