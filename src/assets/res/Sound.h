#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/Ref.h"

namespace pelor {

class SoundChannel;
class SoundData;

/// One playing sound, from `Res::playSound`. It can be told to play before its data has arrived.
/// The pending load and then the channel keep it alive; `dispose` ends it for good. Without a
/// current `SoundMixer` it is silent.
class Sound : public Object {
 public:
  static constexpr int kEndless = std::numeric_limits<int>::max();

  // The background music. Fades run on the main juggler.

  /// Fades out the present music and loops `name`. While the music is paused, it waits.
  static void playBGM(const std::string& name, bool fadeIn = false);
  static void stopBGM();
  /// Also stops every other sound.
  static void pauseBGM();
  static void resumeBGM();

  /// As `Res::playSound`, but never throttled.
  static Ref<Sound> loadAndPlay(const std::string& name, int loopTimes);

  Sound();
  ~Sound() override;

  /// `loopTimes` is the number of plays; 0 counts as 1. A sound that has played out stays silent
  /// until it is stopped and played again.
  void play(int loopTimes);
  void stop();
  void pause();
  void resume() { play(loopTimes_); }

  void attachMedia(const Ref<SoundData>& data);

  /// 0 to 1.
  double volume() const { return volume_; }
  void setVolume(double volume);

 protected:
  void onDispose() override;

 private:
  void startChannel(std::int64_t startMillis, int loops, void (Sound::*onEnd)());
  void playRemainingLoops();
  void finish();
  void dropChannel();

  Ref<SoundData> data_;
  /// The mixer owns the channel, and the channel this sound.
  Weak<SoundChannel> channel_;
  std::optional<std::int64_t> pausePosition_;
  double volume_ = 1;
  int loopTimes_ = 0;
  bool isPlaying_ = false;
  bool isPaused_ = false;
  /// Stays set when the channel has played out.
  bool hasStarted_ = false;
};

}  // namespace pelor
