#pragma once

#include <vector>

#include "engine/base/WireInt.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class DelayedCall;
class GameButton;
class GameLabel;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::recharge {

/// Buying silver with gold, staged as fishing: once or ten times at a go, up to the buys that the
/// VIP level allows a day. Each buy costs more gold than the last, or one silver voucher; the
/// server decides what each yields, and the window counts the amounts up one by one.
class AddMoneyLayer : public GameWindows {
 public:
  /// The silver voucher, which pays for one buy.
  static constexpr int AddMoneyId = 264;
  static constexpr double Width = 620;
  static constexpr double Height = 400;

  AddMoneyLayer() : GameWindows(Width, Height) {}

  /// The gold price of the buy after `done` buys today.
  static int priceOf(int done);
  static int tenBuyPrice(int done);
  /// The silver that the next buy should yield, for the base silver of the player's level.
  static int expectedSilver(int base, int done);
  /// The buys allowed a day at a VIP level.
  static int allowance(int vipLevel);

  const Ref<GameButton>& oneBuy() const { return one_; }
  const Ref<GameButton>& tenBuys() const { return ten_; }
  /// The silver shown, which follows the counted amounts.
  std::int64_t shownSilver() const { return silverShown_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void updatePrices();
  void updateLines();
  void buyOnce();
  void buyTen();
  void offerHigherVip();
  void send(int way);
  void onBought(int result, const std::vector<WireInt>& amounts);
  void countNext();
  void setButtonsEnabled(bool enabled);
  void onClose();

  Ref<ResIconLabel> silver_;
  Ref<GameLabel> remaining_;
  Ref<GameLabel> expected_;
  Ref<ResIconLabel> onePrice_;
  Ref<ResIconLabel> tenPrice_;
  Ref<GameButton> one_;
  Ref<GameButton> ten_;
  std::vector<WireInt> toCount_;
  std::int64_t silverShown_ = 0;
  Ref<DelayedCall> counting_;
  InFlight buying_;
};

}  // namespace pelor::ui::recharge
