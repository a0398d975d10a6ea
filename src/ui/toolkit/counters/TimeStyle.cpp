/*
 * Turns an end moment into text for the time left, reading the clock anew on each call, so callers
 * need to keep only the end.
 */
#include "ui/toolkit/counters/TimeStyle.h"

#include "engine/base/Numbers.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"

namespace pelor {

std::string formatTimeLeft(double endTime, TimeStyle style) {
  const int seconds = toInt32(endTime - Common::nowSeconds());
  if (style == TimeStyle::HoursAndMinutes) return Common::formatFrTime(seconds);
  // Any style other than the two tested is written as digits.
  return style == TimeStyle::Words ? Common::formatZhCNTime(seconds) : Common::formatTime(seconds);
}

}  // namespace pelor
