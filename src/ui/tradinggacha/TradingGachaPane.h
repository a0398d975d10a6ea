#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameTimeCtlSelf;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// The trading gacha's hub: its title, its picture, the time left until the event ends, and the
/// ways to its rules, its boards (only when the event rewards a board) and its exchange (refused
/// with a toast before the event has been told). It reads the event when it opens; its argument,
/// the entry of the timed-event list, is not read. Closing it always leads back to that list.
class TradingGachaPane : public GameWindows {
 public:
  static constexpr double Width = 640;
  static constexpr double Height = 420;

  TradingGachaPane();
  ~TradingGachaPane() override;

  void close() override;

  const Ref<GameLabel>& title() const { return title_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  const Ref<GameButton>& rulesButton() const { return rules_; }
  /// Null when the event rewards no board.
  const Ref<GameButton>& rankButton() const { return rank_; }
  const Ref<GameButton>& exchangeButton() const { return exchange_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void openExchange();

  Ref<GameLabel> title_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameButton> rules_;
  Ref<GameButton> rank_;
  Ref<GameButton> exchange_;
};

}  // namespace pelor::ui::tradinggacha
