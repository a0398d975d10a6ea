#pragma once

#include "ui/talent/TalentPracticeProgress.h"

namespace pelor {
class DelayedCall;
}  // namespace pelor

namespace pelor::ui::talent {

/// The ring of the strengthening pane. It plays the outcome that the property's `state` holds: a
/// clip, then after 0.2 s a sweep of one second, a light filling to the new share and fading out
/// with a star at the arc's end. Its button, disabled while it plays, opens the change pane.
class StrengTalentPracticeProgress : public TalentPracticeProgress {
 public:
  static constexpr double mTotalTime = 1;

  using TalentPracticeProgress::TalentPracticeProgress;
  ~StrengTalentPracticeProgress() override;

  /// Plays the outcome in the property's `state`.
  void playAm();
  void advanceTime(double seconds) override;
  /// -1 while no sweep runs.
  double currentTime() const { return mCurrentTime_; }

 protected:
  void init() override;
  void addToClock() override;
  void removeFromClock() override;
  void triggeredHandler() override;
  void onDispose() override;

 private:
  void onChanged();
  void startSweep();

  Ref<DrawArc> progresslight_;
  Ref<Image> lightImg_;
  Ref<Image> heightImg_;
  Ref<MovieClip> playMc_;
  Ref<MovieClip> startMc_;
  Ref<DelayedCall> delayCall_;
  double mCurrentTime_ = -1;
};

}  // namespace pelor::ui::talent
