#include "engine/runtime/audio/AudioDevice.h"

#include <array>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/runtime/audio/SoundData.h"
#include "engine/runtime/audio/StreamingVoice.h"

namespace pelor {

namespace {

constexpr int recorderFramesPerMilli = 48;

}  // namespace

struct AudioDevice::Handles {
  /// Takes over `device`, which may be null.
  static std::unique_ptr<AudioDevice> open(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->device = device;
    handles->context = alcCreateContext(device, attributes);
    if (handles->context == nullptr || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
  }

  ~Handles() {
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
  return Handles::open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openRecorder() {
  constexpr std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_SHORT_SOFT,
                                         ALC_FREQUENCY,
                                         recorderFramesPerMilli * 1000,
                                         0};
  return Handles::open(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<Voice> AudioDevice::startVoice(const SoundData& sound, PlayRange range) {
  auto decoder = sound.openDecoder();
  ALuint source = 0;
  alGetError();  // Forgets any earlier error.
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return std::make_unique<StreamingVoice>(source, std::move(decoder), range);
}

void AudioDevice::setVolume(double volume) {
  alListenerf(AL_GAIN, static_cast<float>(volume));
}

std::vector<std::int16_t> AudioDevice::record(int millis) {
  const int frames = millis * recorderFramesPerMilli;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * Mp3Decoder::samplesPerFrame);
  alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
  return samples;
}

}  // namespace pelor
