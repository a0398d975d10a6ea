#pragma once

#include "game/data/ReturnChain.h"
#include "ui/dailyquest/DailyQuestRow.h"
#include "ui/toolkit/lists/QuestCard.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::dailyquest {

/// One claim of a daily quest at a time, across the rows of the window.
class DailyClaims : public Object {
 public:
  InFlight claiming;
};

/// A daily quest: what to do, what it gives, how far the player has come, and a button that claims
/// it or leads to where it is done. A meal before its hours cannot be tapped.
///
/// A claim's answer redraws the row from what it shows by then, which the server's count has
/// usually changed meanwhile.
class DayActivityCell : public QuestCardOf<DailyQuestRow> {
 public:
  /// The experience shown for the quest: a twentieth more from VIP 6, cut to a whole number.
  static int shownExperience(int experience, int vipLevel);

 protected:
  void initialize() override;
  void commitData() override;
  void onButton() override;

 private:
  void showRewards();
  void showState();
  void claim(const Ref<DailyClaims>& claims);
  /// The way back from where a quest leads: to this window with its argument, then along its own.
  ReturnChain wayBack() const;

  Ref<GameLabel> liveness_;
};

}  // namespace pelor::ui::dailyquest
