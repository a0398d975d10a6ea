#pragma once

#include <optional>

#include "game/data/ReturnChain.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::dailyquest {

class DailyClaims;
class DailyLivenessPane;

/// The day's quests with the liveness chests above them. The list follows the server's counts;
/// once no quest is left and every chest is taken, the window says so until it closes.
///
/// Its argument, when there is one, is the `WindowLink` to open when it closes.
class DayActivityLayer : public GameWindows {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 330;

  DayActivityLayer() : GameWindows(Width, Height) {}

  void setData(Value data) override;
  void close() override;

  /// Whether it has turned to the view that says that nothing is left.
  bool showsEmptyView() const { return isEmpty_; }
  /// The way back to this window as it was opened, and on from there as closing it would go.
  ReturnChain wayBack() const;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void choose();
  void showEmptyView();

  std::optional<WindowLink> then_;
  Ref<DailyLivenessPane> liveness_;
  Ref<GameList> list_;
  Ref<DailyClaims> claims_;
  bool isEmpty_ = false;
};

}  // namespace pelor::ui::dailyquest
