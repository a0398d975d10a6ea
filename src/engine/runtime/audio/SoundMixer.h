#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/runtime/Current.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/audio/SoundChannel.h"
#include "engine/runtime/audio/SoundData.h"

namespace pelor {

class AudioDevice;

/// Plays all the sound of the application. Needs the current loop.
class SoundMixer : public Object, public Current<SoundMixer> {
 public:
  enum class Output {
    /// The default sound device. Without one, this is traced and the mixer is silent.
    Speakers,
    /// Nothing is heard, but channels move and end by the loop's clock. For tests.
    Silent
  };

  static constexpr int endless = std::numeric_limits<int>::max();

  explicit SoundMixer(Output output = Output::Speakers);
  explicit SoundMixer(std::unique_ptr<AudioDevice> device);
  ~SoundMixer() override;

  /// Plays `sound` `loops` times (0 counts as 1), each time from `startMillis`. Throws when the
  /// data can't be read as MP3. When the device has no voice left, the channel runs unheard.
  Ref<SoundChannel> play(const Ref<SoundData>& sound, std::int64_t startMillis = 0, int loops = 1);

  /// Stops every channel, without end notices.
  void stopAll();

  /// The channels that are playing, oldest first.
  std::vector<Ref<SoundChannel>> channels() const;

  /// 0 to 1, applied on top of each channel's volume.
  double masterVolume() const { return masterVolume_; }
  void setMasterVolume(double volume);

 protected:
  void onDispose() override;

 private:
  void update();

  std::unique_ptr<AudioDevice> device_;
  std::vector<Ref<SoundChannel>> channels_;
  Timer updateTimer_;
  double masterVolume_ = 1;
};

}  // namespace pelor
