/*
 * Starts and controls sounds, and forwards the music calls to the current `BackgroundMusic`. A
 * sound can be told to play before its data is there: `play` notes the wish, and `attachMedia`
 * acts on it when the data arrives. The mixer's channel is held weakly and dropped on stop, pause
 * and disposal.
 */
#include "assets/res/Sound.h"

#include <utility>

#include "assets/res/BackgroundMusic.h"
#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "engine/base/Trace.h"
#include "engine/runtime/audio/SoundMixer.h"

namespace pelor {

void Sound::playBGM(const std::string& name, bool fadeIn) {
  BackgroundMusic::current().play(name, fadeIn);
}

// The application may be paused, and a screen closed, while there is no `Res` and so no music.

void Sound::stopBGM() {
  if (BackgroundMusic::hasCurrent()) BackgroundMusic::current().stop();
}

void Sound::pauseBGM() {
  if (BackgroundMusic::hasCurrent()) BackgroundMusic::current().pause();
}

void Sound::resumeBGM() {
  if (BackgroundMusic::hasCurrent()) BackgroundMusic::current().resume();
}

Ref<Sound> Sound::loadAndPlay(const std::string& name, int loopTimes) {
  auto sound = make<Sound>();
  // Without data this only records the wish and the loops; `attachMedia` starts the sound, within
  // `start` if the data is cached.
  sound->play(loopTimes);
  const auto group = Res::createGroup();
  group->loadSound(name, "_", strongly(sound.get(), &Sound::attachMedia));
  group->start();
  return sound;
}

Sound::Sound() = default;
Sound::~Sound() = default;

void Sound::play(int loopTimes) {
  isPlaying_ = true;
  isPaused_ = false;
  loopTimes_ = loopTimes;
  // A sound already started isn't started over.
  if (!data_ || hasStarted_) return;
  // A paused sound first plays the rest of its pass. Paused at 800 ms with 3 loops, it plays once
  // from 800 ms, then `playRemainingLoops` counts down to 2 and plays those from 0.
  if (const auto position = std::exchange(pausePosition_, std::nullopt)) {
    startChannel(*position, 1, &Sound::playRemainingLoops);
  } else {
    startChannel(0, loopTimes_, &Sound::finish);
  }
}

void Sound::stop() {
  isPlaying_ = false;
  dropChannel();
}

void Sound::pause() {
  // Set even without a channel, so that data arriving during the pause doesn't start the sound.
  isPaused_ = true;
  const auto channel = channel_.lock();
  if (!channel || !channel->isPlaying()) return;
  // Read before the channel is dropped, as `dropChannel` clears `channel_`.
  pausePosition_ = channel->position();
  dropChannel();
}

void Sound::attachMedia(const Ref<SoundData>& data) {
  if (isDisposed()) return;
  data_ = data;
  if (isPlaying_ && !isPaused_) play(loopTimes_);
}

void Sound::setVolume(double volume) {
  // Kept for `startChannel`, which applies it to each new channel.
  volume_ = volume;
  if (const auto channel = channel_.lock()) channel->setVolume(volume_);
}

void Sound::onDispose() {
  dropChannel();
  data_.reset();
  Object::onDispose();
}

void Sound::startChannel(std::int64_t startMillis, int loops, void (Sound::*onEnd)()) {
  if (!SoundMixer::hasCurrent()) return;
  try {
    const auto channel = SoundMixer::current().play(data_, startMillis, loops);
    channel->setVolume(volume_);
    channel->setOnEnd(strongly(this, onEnd));
    channel_ = channel;
    hasStarted_ = true;
  } catch (const Error& error) {
    traceFault("invalid sound:{} ({})", data_->location(), error.what());
  }
}

void Sound::playRemainingLoops() {
  // An endless count is left as it is; a count of 1 drops to 0 and nothing more starts.
  if (loopTimes_ > 0 && loopTimes_ != kEndless) --loopTimes_;
  if (loopTimes_ > 0) startChannel(0, loopTimes_, &Sound::finish);
}

// `hasStarted_` stays set, so a finished sound plays again only after `stop`.
void Sound::finish() {
  channel_.reset();
}

void Sound::dropChannel() {
  // Stopping the channel may release its end callback, and with it the last reference to this
  // sound.
  const Ref<Sound> self = this;
  hasStarted_ = false;
  if (const auto channel = std::exchange(channel_, {}).lock()) channel->stop();
}

}  // namespace pelor
