#pragma once

#include "ui/challenge/Challenges.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameLabel;
class IconBase;
}  // namespace pelor

namespace pelor::ui::challenge {

/// The details of one challenge, shown as the tooltip: its name and when it opens, its
/// description and what it may drop. For the boss of the day the time counts down, once a
/// second, to the day's end at 04:00, and then stands still.
class ChallengeDetailPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 440;
  static constexpr double Height = 170;
  static constexpr std::size_t MostDrops = 6;

  explicit ChallengeDetailPane(ChallengeRow row);
  ~ChallengeDetailPane() override;

  const Ref<GameLabel>& openTime() const { return openTime_; }
  const std::vector<Ref<IconBase>>& dropIcons() const { return drops_; }
  bool countsDown() const { return ticker_.isRunning(); }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void showCountdown();
  void addDrops();

  ChallengeRow row_;
  Ref<GameLabel> openTime_;
  std::vector<Ref<IconBase>> drops_;
  Ticker ticker_;
  double endTime_ = 0;
};

}  // namespace pelor::ui::challenge
