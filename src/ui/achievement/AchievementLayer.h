#pragma once

#include <vector>

#include "game/model/achievements/AchievementInfo.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::achievement {

class BoxMc;
class ExpBar;

/// The player's achievements in five tabs, with the points gathered towards the next box and the
/// ranking of points. The server decides everything; the window labels, orders and claims.
///
/// The list is rebuilt at each tab tap and after a claim; pushes meanwhile show then. A claim and a
/// box are each asked once until their answer, which acts on what was asked for.
class AchievementLayer : public GameWindows {
 public:
  static constexpr int Tabs = 5;

  AchievementLayer() : GameWindows(800, 450) {}

  /// The achievements of a tab, as the list shows them: the first open step of each trigger type,
  /// the complete ones first, by id within each group.
  static std::vector<Ref<AchievementInfo>> shownOf(int type);

  const Ref<GameList>& list() const { return list_; }
  const Ref<BoxMc>& box() const { return box_; }
  const Ref<ExpBar>& bar() const { return bar_; }
  int selectedTab() const { return selected_; }

  bool checkError(int index) override;
  Ref<DisplayObject> getDisplay(int index) override;
  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void refeashData();
  void refeashAchievementPoint();
  void onClaim(Event& event);
  /// Applies the answer to the achievement claimed.
  void GetAchievementTaskRewardCB(int result, const Ref<AchievementInfo>& achievement);
  void box_triggeredHandler();
  /// Applies the answer to the box asked for.
  void OpenAchievementBoxCB(int result, int boxId);

  int selected_ = 0;
  Ref<GameList> list_;
  Ref<GameLabel> points_;
  Ref<ExpBar> bar_;
  Ref<BoxMc> box_;
  InFlight claiming_;
  InFlight opening_;
};

}  // namespace pelor::ui::achievement
