/*
 * Keeps at most two pieces of music, one arriving and one leaving, and moves both volumes with one
 * shared timer. `play` and `stop` start the fade, and `fadeStep` ends it when neither piece needs
 * it any more.
 */
#include "assets/res/BackgroundMusic.h"

#include <algorithm>

#include "assets/res/Sound.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/audio/SoundMixer.h"

namespace pelor {
namespace {

constexpr double kFadeStepSeconds = 0.1;
constexpr double kFadeOutStep = 0.05;
constexpr double kFadeInStep = 0.08;

}  // namespace

void BackgroundMusic::play(const std::string& name, bool fadeIn) {
  stop();
  current_ = Sound::loadAndPlay(name, Sound::kEndless);
  if (fadeIn) {
    current_->setVolume(0);
    beginFade();
  }
  if (isPaused_) current_->pause();
}

void BackgroundMusic::stop() {
  if (!current_) return;
  // Only one piece can fade out at a time, so one still fading from an earlier change is cut off
  // here.
  disposeAndReset(outgoing_);
  outgoing_ = std::move(current_);
  beginFade();
}

void BackgroundMusic::pause() {
  if (current_) current_->pause();
  if (outgoing_) outgoing_->pause();
  if (SoundMixer::hasCurrent()) SoundMixer::current().stopAll();
  // Remembered so that music started during a pause begins paused, until `resume`.
  isPaused_ = true;
}

void BackgroundMusic::resume() {
  isPaused_ = false;
  if (outgoing_) outgoing_->resume();
  if (current_) current_->resume();
}

void BackgroundMusic::onDispose() {
  disposeAndReset(current_);
  disposeAndReset(outgoing_);
  disposeAndReset(fadeTimer_);
  Object::onDispose();
}

void BackgroundMusic::beginFade() {
  if (fadeTimer_) return;
  fadeTimer_ = juggler().repeatCall({this, &BackgroundMusic::fadeStep}, kFadeStepSeconds);
}

void BackgroundMusic::fadeStep() {
  if (outgoing_) {
    // From full volume, steps of 0.05 every 0.1 s take about 2 seconds; a fade-in from 0 in steps
    // of 0.08 takes 13 steps, or 1.3 seconds.
    outgoing_->setVolume(std::max(0.0, outgoing_->volume() - kFadeOutStep));
    if (outgoing_->volume() == 0) disposeAndReset(outgoing_);
  }
  if (current_) current_->setVolume(std::min(1.0, current_->volume() + kFadeInStep));

  const bool isFadingIn = current_ && current_->volume() < 1;
  if (!outgoing_ && !isFadingIn) disposeAndReset(fadeTimer_);
}

}  // namespace pelor
