#pragma once

#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/windows/IGameTabBar.h"

namespace pelor {
class GameTabBar;
}  // namespace pelor

namespace pelor::ui::turntable {

class TurnTableRankPane;
class WinnerListPane;

/// The wheel's rankings pop-up: the ranking of spin scores and the jackpot's winners, a tab each.
/// Each tab's pane is made, and asks the server, when the tab is first chosen, and is kept for the
/// pop-up's life; switching back shows it as it first came.
class TurnTablePlayersPane : public DialogFrame, public IGameTabBar {
 public:
  static constexpr double Width = 620;
  static constexpr double Height = 430;
  static constexpr int RankTab = 0;
  static constexpr int WinnerTab = 1;

  TurnTablePlayersPane();
  ~TurnTablePlayersPane() override;

  const Ref<GameTabBar>& tabs() const { return tabs_; }
  const Ref<TurnTableRankPane>& rankPane() const { return rankPane_; }
  const Ref<WinnerListPane>& winnerPane() const { return winnerPane_; }

  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void onCreate() override;
  /// Also lets go of the pane that is off the display.
  void onDispose() override;

 private:
  Ref<GameTabBar> tabs_;
  Ref<TurnTableRankPane> rankPane_;
  Ref<WinnerListPane> winnerPane_;
};

}  // namespace pelor::ui::turntable
