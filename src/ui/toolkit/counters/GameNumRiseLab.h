#pragma once

#include <string>

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

/// A label that counts a number up to a goal, ten steps a second.
///
/// Events: `Complete` when the goal shows.
class GameNumRiseLab : public GameLabel {
 public:
  /// `toFixd` is the number of decimals shown while counting.
  explicit GameNumRiseLab(double initNum = 0, int toFixd = 1, const LabelStyle& style = {});

  void setFrontStr(std::string text) { frontStr_ = std::move(text); }
  void setBehindStr(std::string text) { behindStr_ = std::move(text); }

  /// Counts from the first number. Throws for a time of 0.
  void start(double goalNum, int seconds);

 private:
  void step();

  double initNum_;
  int toFixd_;
  std::string frontStr_;
  std::string behindStr_;
  double goalNum_ = 0;
  double addNum_ = 0;
  double localNum_ = 0;
  Ticker ticker_;
};

}  // namespace pelor
