#pragma once

#include <cstdint>

#include "engine/runtime/audio/Voice.h"

namespace pelor {

/// Goes through a sound by the current clock, unheard, so that the game behaves the same without a
/// sound device.
class SilentVoice final : public Voice {
 public:
  SilentVoice(std::int64_t durationMillis, PlayRange range);

  bool update() override { return !hasEnded(); }
  std::int64_t position() const override;
  void setVolume(double /*volume*/) override {}

 private:
  std::int64_t elapsed() const;
  bool hasEnded() const { return elapsed() >= loopMillis_ * loops_; }

  std::int64_t startedAt_;
  std::int64_t durationMillis_;
  std::int64_t loopMillis_;
  int loops_;
};

}  // namespace pelor
