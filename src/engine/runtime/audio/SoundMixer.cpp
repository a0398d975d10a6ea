#include "engine/runtime/audio/SoundMixer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/audio/AudioDevice.h"
#include "engine/runtime/audio/SilentVoice.h"

namespace pelor {

namespace {

/// Also the longest wait for an end notice, and so the gap that a listener who plays on leaves.
constexpr std::int64_t updateIntervalMillis = 20;

std::unique_ptr<AudioDevice> openDevice(SoundMixer::Output output) {
  if (output == SoundMixer::Output::Silent) return nullptr;
  auto device = AudioDevice::openSpeakers();
  if (!device) trace("there is no sound device; the game runs silent");
  return device;
}

bool hasStopped(const Ref<SoundChannel>& channel) {
  return !channel->isPlaying();
}

}  // namespace

SoundMixer::SoundMixer(Output output) : SoundMixer(openDevice(output)) {}

SoundMixer::SoundMixer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

// Channels may outlive the mixer, but their voices must not outlive the device.
SoundMixer::~SoundMixer() {
  stopAll();
}

Ref<SoundChannel> SoundMixer::play(const Ref<SoundData>& sound, std::int64_t startMillis,
                                   int loops) {
  const PlayRange range{.startMillis = std::max<std::int64_t>(startMillis, 0),
                        .loops = std::max(loops, 1)};
  std::unique_ptr<Voice> voice = device_ ? device_->startVoice(*sound, range) : nullptr;
  if (!voice) voice = std::make_unique<SilentVoice>(sound->durationMillis(), range);

  auto channel = make<SoundChannel>(std::move(voice));
  channels_.push_back(channel);
  if (!updateTimer_.running()) {
    updateTimer_.repeat(updateIntervalMillis, {this, &SoundMixer::update});
  }
  return channel;
}

void SoundMixer::stopAll() {
  updateTimer_.stop();
  for (const auto& channel : std::exchange(channels_, {})) channel->stop();
}

std::vector<Ref<SoundChannel>> SoundMixer::channels() const {
  auto playing = channels_;
  std::erase_if(playing, hasStopped);
  return playing;
}

void SoundMixer::setMasterVolume(double volume) {
  masterVolume_ = clampVolume(volume);
  if (device_) device_->setVolume(masterVolume_);
}

void SoundMixer::onDispose() {
  stopAll();
  device_.reset();
  Object::onDispose();
}

void SoundMixer::update() {
  // Goes through a copy: an end notice may start and stop channels.
  for (const auto& channel : channels()) guarded("ending a sound", [&] { channel->update(); });
  std::erase_if(channels_, hasStopped);
  if (channels_.empty()) updateTimer_.stop();
}

}  // namespace pelor
