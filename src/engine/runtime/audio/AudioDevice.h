#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/audio/Voice.h"

namespace pelor {

class SoundData;

/// An open OpenAL device. Only one may exist at a time, and it must outlive its voices.
class AudioDevice {
 public:
  /// Null when the machine has no usable sound device.
  static std::unique_ptr<AudioDevice> openSpeakers();
  /// A device that plays only while `record` is called, to check what would be heard.
  static std::unique_ptr<AudioDevice> openRecorder();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Null when all voices are in use. Throws when the sound can't be read.
  std::unique_ptr<Voice> startVoice(const SoundData& sound, PlayRange range);
  void setVolume(double volume);

  /// The next stereo samples of a recorder.
  std::vector<std::int16_t> record(int millis);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
};

}  // namespace pelor
