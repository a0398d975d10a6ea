#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Ref.h"

namespace pelor {

class Mp3Decoder;

/// An MP3 sound, which any number of channels can play at once. It stays compressed, and is first
/// looked at when it is played or measured.
class SoundData : public Object {
 public:
  /// Streams from a file.
  explicit SoundData(const std::filesystem::path& file);
  /// Decodes from memory. `location` names the sound in the trace.
  explicit SoundData(std::shared_ptr<const Bytes> bytes, std::string location = "");
  explicit SoundData(Bytes bytes, std::string location = "");

  const std::string& location() const { return location_; }

  /// Throws when the data can't be read as MP3.
  std::int64_t durationMillis();

  /// A decoder at the start of the sound. Throws when the data can't be read as MP3.
  std::unique_ptr<Mp3Decoder> openDecoder() const;

 private:
  std::shared_ptr<const Bytes> bytes_;
  std::string location_;
  std::optional<std::int64_t> durationMillis_;
};

}  // namespace pelor
