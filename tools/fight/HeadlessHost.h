#pragma once

#include <optional>

#include "game/simulator/CombatHost.h"

namespace pelor::fight {

/// A host whose frame clock is advanced by hand, and which keeps the report instead of sending it.
class HeadlessHost : public sim::CombatHost {
 public:
  void advanceTime(double seconds) {
    elapsed_ += seconds;
    frameStep_(seconds);
  }

  const std::optional<sim::CombatReport>& report() const { return report_; }

  double elapsedTime() const override { return elapsed_; }
  void startFrames(Callback<void(double)> frameStep) override { frameStep_ = std::move(frameStep); }
  void stopFrames() override { frameStep_.reset(); }
  /// Always the same, so that even a fight without a seed repeats.
  int drawSeed(int limit) override { return limit - 1; }
  void LocalCombatEnd(const sim::CombatReport& report) override { report_ = report; }

 private:
  double elapsed_ = 0;
  Callback<void(double)> frameStep_;
  std::optional<sim::CombatReport> report_;
};

}  // namespace pelor::fight
