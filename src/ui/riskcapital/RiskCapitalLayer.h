#pragma once

#include "engine/runtime/Timer.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class InvestInfoDB;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::riskcapital {

/// The investment fund: the server's timed offer of rows, each bought with gold, some only from a
/// VIP level, and each promising a gold return that the server pays later. The rows are bought in
/// order; the window shows the one on sale, or that all are bought.
///
/// It reads the offer when it opens and then changes only through its own purchases. Without an
/// offer it shows the end of the fund.
class RiskCapitalLayer : public GameWindows {
 public:
  static constexpr double Width = 640;
  static constexpr double Height = 380;

  RiskCapitalLayer() : GameWindows(Width, Height) {}

  const Ref<GameLabel>& timeLabel() const { return time_; }
  /// Absent when no row is on sale.
  const Ref<GameButton>& buyButton() const { return buy_; }
  const Ref<GameLabel>& vipNote() const { return vipNote_; }
  /// The price's caption and the price, absent when no row is on sale.
  const Ref<GameLabel>& costCaption() const { return cost_; }
  const Ref<ResIconLabel>& price() const { return price_; }
  /// The row on sale, or null.
  Ref<InvestDB> shownRow() const;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void showTime();
  void showRow();
  void buy();
  void onBought(int result, const Ref<InvestDB>& bought, const Ref<InvestDB>& sent);

  Ref<InvestInfoDB> offer_;
  std::size_t current_ = 0;
  Ref<GameLabel> time_;
  Timer countdown_;
  /// What shows only while a row is on sale, or the all-bought picture.
  Ref<Sprite> row_;
  Ref<GameButton> buy_;
  Ref<GameLabel> vipNote_;
  Ref<GameLabel> cost_;
  Ref<ResIconLabel> price_;
  InFlight buying_;
};

}  // namespace pelor::ui::riskcapital
