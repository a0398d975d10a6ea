#pragma once

#include <string>

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

/// A label that reveals its text one character at a time; markup counts as characters too.
class TypingEffects : public GameLabel {
 public:
  /// The first step shows `offIndex` characters.
  explicit TypingEffects(std::size_t offIndex = 0, double stepSeconds = 0.05,
                         const LabelStyle& style = {})
      : GameLabel("", style), offIndex_(offIndex), delayTime_(stepSeconds) {}

  /// Starts the reveal, also in the middle of another.
  void setText(std::string text) override;
  std::string wholeText() const;

  /// True from one step before the last character shows.
  bool isStop() const { return helpIndex_ >= showText_.size(); }
  /// Shows the rest at once, without `mCompletedFn`.
  void stop();

  /// Called one step after the last character.
  Callback<void()> mCompletedFn;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void step();

  std::size_t offIndex_;
  double delayTime_;
  std::u32string showText_;
  /// How many characters the next step shows.
  std::size_t helpIndex_ = 0;
  Ticker ticker_;
};

}  // namespace pelor
