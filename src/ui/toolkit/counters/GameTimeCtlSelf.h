#pragma once

#include <optional>
#include <string>

#include "engine/display/Animatable.h"
#include "ui/toolkit/counters/TimeStyle.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

/// A countdown inside one label, refreshed every frame.
///
/// Events: `Complete` at the end, which shows as zero.
class GameTimeCtlSelf : public GameLabel, public Animatable {
 public:
  explicit GameTimeCtlSelf(TimeStyle timeStyle = TimeStyle::Digital,
                           Rgb contentColor = AssetsPack::LABEL_YELLOW)
      : GameLabel("", {.html = true}), timeStyle_(timeStyle), contentColor_(contentColor) {}

  /// Markup in which {0} stands for the time. Without it, the time stands alone.
  void setTextModle(std::string pattern) { textModle_ = std::move(pattern); }

  void setTime(double seconds);
  /// Counts down to a moment of the server's clock, in seconds since 1970.
  void endTime(double moment);
  void stop() { leaveJugglers(); }

  void advanceTime(double seconds) override;

 private:
  TimeStyle timeStyle_;
  Rgb contentColor_;
  std::optional<std::string> textModle_;
  double endTime_ = 0;
};

}  // namespace pelor
