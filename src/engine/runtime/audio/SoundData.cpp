/*
 * Opens a fresh decoder on the same source for each caller, so that playing and measuring don't
 * disturb each other's position.
 */
#include "engine/runtime/audio/SoundData.h"

#include <utility>

#include "engine/runtime/audio/Mp3Decoder.h"

namespace pelor {

SoundData::SoundData(const std::filesystem::path& file) : location_(file.string()) {}

// Null becomes an empty block, because `openDecoder` takes a null `bytes_` to mean a file.
SoundData::SoundData(std::shared_ptr<const Bytes> bytes, std::string location)
    : bytes_(bytes ? std::move(bytes) : std::make_shared<Bytes>()),
      location_(std::move(location)) {}

SoundData::SoundData(Bytes bytes, std::string location)
    : SoundData(std::make_shared<const Bytes>(std::move(bytes)), std::move(location)) {}

std::int64_t SoundData::durationMillis() {
  if (!durationMillis_) {
    const auto decoder = openDecoder();
    // 441000 frames at 44100 per second give 10000 ms. The result is kept, as counting reads the
    // whole stream.
    durationMillis_ = decoder->countFrames() * 1000 / decoder->sampleRate();
  }
  return *durationMillis_;
}

std::unique_ptr<Mp3Decoder> SoundData::openDecoder() const {
  return bytes_ ? std::make_unique<Mp3Decoder>(bytes_) : std::make_unique<Mp3Decoder>(location_);
}

}  // namespace pelor
