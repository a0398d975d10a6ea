#pragma once

#include <algorithm>
#include <cstdint>

namespace pelor {

/// Which part of a sound to play, and how often.
struct PlayRange {
  std::int64_t startMillis = 0;
  /// At least 1.
  int loops = 1;
};

/// Into the range 0 to 1. NaN counts as 0.
inline double clampVolume(double volume) {
  return volume > 0 ? std::min(volume, 1.0) : 0;
}

/// What produces the sound of one channel. It plays from its construction to its destruction.
class Voice {
 public:
  virtual ~Voice() = default;

  /// Keeps the sound going. False once it has ended.
  virtual bool update() = 0;
  /// Milliseconds from the start of the sound.
  virtual std::int64_t position() const = 0;
  virtual void setVolume(double volume) = 0;
};

}  // namespace pelor
