/*
 * Passes calls on to a voice while there is one, and answers from the saved position and volume
 * once `stop` has dropped it.
 */
#include "engine/runtime/audio/SoundChannel.h"

#include <utility>

#include "engine/runtime/audio/Voice.h"

namespace pelor {

SoundChannel::SoundChannel(std::unique_ptr<Voice> voice) : voice_(std::move(voice)) {}

SoundChannel::~SoundChannel() = default;

std::int64_t SoundChannel::position() const {
  return voice_ ? voice_->position() : finalPosition_;
}

void SoundChannel::setVolume(double volume) {
  volume_ = clampVolume(volume);
  if (voice_) voice_->setVolume(volume_);
}

void SoundChannel::stop() {
  finalPosition_ = position();
  voice_.reset();
  onEnd_.reset();
}

void SoundChannel::onDispose() {
  stop();
  Object::onDispose();
}

void SoundChannel::update() {
  if (!voice_ || voice_->update()) return;
  // `stop` clears the callback, so a copy is kept. The callback then finds the channel already
  // stopped, with its final position.
  const auto onEnd = onEnd_;
  stop();
  onEnd();
}

}  // namespace pelor
