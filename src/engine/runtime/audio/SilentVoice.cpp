/*
 * Computes position and end from the time since construction alone, so `update` has nothing to
 * advance.
 */
#include "engine/runtime/audio/SilentVoice.h"

#include <algorithm>

#include "engine/runtime/Clock.h"

namespace pelor {

SilentVoice::SilentVoice(std::int64_t durationMillis, PlayRange range)
    : startedAt_(millisSinceStart()),
      durationMillis_(durationMillis),
      loopMillis_(std::max<std::int64_t>(durationMillis - range.startMillis, 0)),
      loops_(range.loops) {}

std::int64_t SilentVoice::position() const {
  if (hasEnded()) return durationMillis_;
  // A 5000 ms sound from 2000 loops every 3000 ms; after 4000 ms this gives 2000 + 1000 = 3000. A
  // zero loop length counts as ended above, so it never divides here.
  return durationMillis_ - loopMillis_ + elapsed() % loopMillis_;
}

std::int64_t SilentVoice::elapsed() const {
  return std::max<std::int64_t>(millisSinceStart() - startedAt_, 0);
}

}  // namespace pelor
