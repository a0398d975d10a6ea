#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Callback.h"

namespace pelor {

class Voice;

/// One playing of a sound, started by `SoundMixer::play`. It plays on whether or not anyone holds
/// it. Disposing it stops it.
class SoundChannel : public Object {
 public:
  explicit SoundChannel(std::unique_ptr<Voice> voice);
  ~SoundChannel() override;

  bool isPlaying() const { return voice_ != nullptr; }

  /// Milliseconds from the start of the sound, in whichever loop it is. It stays where the channel
  /// stopped or ended.
  std::int64_t position() const;

  /// 0 to 1; 1 at first.
  double volume() const { return volume_; }
  void setVolume(double volume);

  /// Called once, when the last loop has played to its end. Not called for a stopped channel.
  void setOnEnd(Callback<void()> onEnd) { onEnd_ = std::move(onEnd); }

  void stop();

 protected:
  void onDispose() override;

 private:
  friend class SoundMixer;

  void update();

  std::unique_ptr<Voice> voice_;
  Callback<void()> onEnd_;
  std::int64_t finalPosition_ = 0;
  double volume_ = 1;
};

}  // namespace pelor
