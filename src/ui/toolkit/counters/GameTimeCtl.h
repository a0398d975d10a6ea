#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/counters/TimeStyle.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor {

/// A caption with a countdown behind it, refreshed twice a second.
///
/// Events: `Complete` at the end, which leaves the last time showing; at once for an end that has
/// passed.
class GameTimeCtl : public Sprite {
 public:
  /// The style's title colour is the caption's, and its value colour the time's.
  explicit GameTimeCtl(std::string text = "", TimeStyle timeStyle = TimeStyle::Digital,
                       const TitleLabelStyle& style = {});

  void setText(std::string text) { timeLab_->setTitle(std::move(text)); }
  const Ref<TitleLabel>& timeLab() const { return timeLab_; }

  /// Counts down from `seconds`; `start` does so again.
  void setTime(double seconds);
  void start();
  /// Counts down to a moment of the server's clock, in seconds since 1970.
  void endTime(double moment);
  void stop() { ticker_.stop(); }

 protected:
  virtual void DelayedCallHander();
  double endTime() const { return endTime_; }

  void onCreate() override;

 private:
  Ref<TitleLabel> timeLab_;
  TimeStyle timeStyle_;
  Ticker ticker_;
  double time_ = 0;
  double endTime_ = 0;
};

}  // namespace pelor
