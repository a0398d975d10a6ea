#include "engine/runtime/audio/AudioDevice.h"

#include <array>
#include <cstdlib>
#include <utility>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/runtime/audio/SoundData.h"
#include "engine/runtime/audio/StreamingVoice.h"

namespace pelor {

namespace {

constexpr int recorderFramesPerMilli = 48;

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// OpenAL and the ALSA library that it loads write to the terminal on their own, a dozen lines on
/// a machine without a sound card. The game says once in its own trace that it runs silent, so
/// both are told to keep quiet, unless the player asks OpenAL for its log.
void quietenSoundLibraries() {
  static const bool quietened = [] {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens the same library later and so finds the handler set. It stays loaded.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
      using SetHandler = int (*)(AlsaErrorHandler);
      if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&ignoreAlsaError);
      }
    }
    return true;
  }();
  (void)quietened;
}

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
  quietenSoundLibraries();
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
  quietenSoundLibraries();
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
