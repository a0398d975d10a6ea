#pragma once

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor {

/// A resource label that counts its amount up to a goal.
///
/// Events: `Complete` when the goal shows.
class ResIconRiseLab : public ResIconLabel {
 public:
  using ResIconLabel::ResIconLabel;

  /// Counts on from the amount shown; from 0, that takes about 0.3 times `time`. Throws for a time
  /// of 0.
  void start(int goalNum, double time);

 private:
  void step();

  int goalNum_ = 0;
  int addNum_ = 0;
  Ticker ticker_;
};

}  // namespace pelor
