#pragma once

#include <vector>

#include "game/data/ReturnChain.h"
#include "ui/dailyquest/DailyQuestRow.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class Button;
class GameLabel;
class IconBaseLab;
class Image;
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
class DayActivityCell : public CellOf<DailyQuestRow> {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 108;

  /// The experience shown for the quest: a twentieth more from VIP 6, cut to a whole number.
  static int shownExperience(int experience, int vipLevel);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRewards();
  void showState();
  void makeButton(bool claimable);
  void onButton();
  void claim(const Ref<DailyClaims>& claims);
  /// The way back from where a quest leads: to this window with its argument, then along its own.
  ReturnChain wayBack() const;

  Ref<Image> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> description_;
  Ref<GameLabel> liveness_;
  Ref<GameLabel> count_;
  std::vector<Ref<IconBaseLab>> rewardIcons_;
  Ref<Button> button_;
  bool isClaimButton_ = false;
};

}  // namespace pelor::ui::dailyquest
