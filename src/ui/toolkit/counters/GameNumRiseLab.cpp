/*
 * Counts from the constructor's number to a goal in equal steps on a ticker. Each `start` works
 * out the step anew and begins again from that first number, not from the one on show.
 */
#include "ui/toolkit/counters/GameNumRiseLab.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace pelor {
namespace {

constexpr double stepSeconds = 0.1;

/// Halves round up, where formatting alone would round them to the even digit.
std::string withDecimals(double number, int decimals) {
  // For 2.25 at one decimal, 22.5 is rounded to 23 and gives "2.3".
  const double factor = std::pow(10, decimals);
  return fmt::format("{:.{}f}", roundHalfUp(number * factor) / factor, decimals);
}

}  // namespace

GameNumRiseLab::GameNumRiseLab(double initNum, int toFixd, const LabelStyle& style)
    : GameLabel(std::to_string(toInt32(initNum)), style), initNum_(initNum), toFixd_(toFixd) {}

void GameNumRiseLab::start(double goalNum, int seconds) {
  ticker_.stop();
  // The ticker is already stopped here, so a refused start also ends a count in progress.
  if (seconds == 0) throw Error("GameNumRiseLab has no running time");
  goalNum_ = goalNum;
  // From 0 to 50 in 2 seconds makes 20 steps of 2.5 each.
  addNum_ = (goalNum - initNum_) / (seconds / stepSeconds);
  if (addNum_ == 0) addNum_ = 1;
  localNum_ = initNum_;
  ticker_.start(stepSeconds, {this, &GameNumRiseLab::step});
}

void GameNumRiseLab::step() {
  // The cap keeps the last step from passing the goal.
  localNum_ = std::min(localNum_ + addNum_, goalNum_);
  setText(frontStr_ + withDecimals(localNum_, toFixd_) + behindStr_);
  if (localNum_ < goalNum_) return;
  ticker_.stop();
  dispatch(Event::Complete);
}

}  // namespace pelor
