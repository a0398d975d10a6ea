#pragma once

#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/heroes/PartnerPaneBase.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class GameList;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::partner {

/// The spell points: the count, and the countdown to the next one.
class SkillTime : public GameTimeCtl {
 public:
  SkillTime();

  int count() const { return count_; }
  void setCount(int count) { count_ = count; }

 protected:
  void DelayedCallHander() override;

 private:
  int count_ = 0;
};

/// The hero's spell slots, each raised a level for a spell point and silver, with the player's
/// spell points, which come back one every five minutes and can be bought with gold when none is
/// left.
///
/// The point state and a raised level reach the player's record and the hero even when the answer
/// comes after the pane has gone; the pane itself only redraws while it is shown.
class PartnerSpellPane : public PartnerPaneBase {
 public:
  static constexpr int secondsAPoint = 300;
  static constexpr int pointsBought = 10;

  PartnerSpellPane();
  ~PartnerSpellPane() override;

  int pointCount() const { return count_; }
  bool hasBuyButton() const { return buyButton_ != nullptr; }
  const Ref<GameList>& list() const { return list_; }

  /// The gold that the next purchase costs, after `bought` of today.
  static int pointPrice(int bought);

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  void query();
  void onQueryLost();
  /// Writes the point state into the player's record, and shows it.
  void pointsChanged(int count, int nextTime);
  static void writePoints(int count, int nextTime);
  void showPoints(int count, int nextTime);
  void onCounterComplete();
  void levelUp(int slot, int row);
  void buy();
  /// `refresh` is the window's, as it was at the send: a reply that comes after the pane has gone
  /// still redraws the window, which shows the hero's score.
  void onLevelUp(const Ref<Role>& hero, const Callback<void()>& refresh, int slot, int result,
                 int level, int count, int time);
  void playAtSlot(int slot, const std::string& prompt);
  bool isShown() const;

  Ref<SkillTime> counter_;
  Ref<GameList> list_;
  Ref<ResIconLabel> silver_;
  Ref<GameButton> buyButton_;
  int count_ = 0;
  /// Until the first answer, the count is not known: taps that would spend or buy wait. A query
  /// lost with the connection leaves the pane on the record's points.
  bool isAnswered_ = false;
  bool isFilled_ = false;
  InFlight querying_;
  InFlight buying_;
};

}  // namespace pelor::ui::partner
