#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Bytes.h"

struct mpg123_handle_struct;

namespace pelor {

/// Decodes one MP3 stream to 16-bit stereo. A frame is one sample of each side.
/// The constructors throw when the data can't be read as MP3.
class Mp3Decoder {
 public:
  static constexpr int samplesPerFrame = 2;

  explicit Mp3Decoder(const std::filesystem::path& file);
  explicit Mp3Decoder(std::shared_ptr<const Bytes> bytes);
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// Reads through the whole stream, without decoding it.
  std::int64_t countFrames();

  void seek(std::int64_t frame);
  /// The next frames, at most `maxFrames`. Empty at the end, and where the data is broken.
  std::vector<std::int16_t> read(std::size_t maxFrames);

 private:
  struct Memory {
    std::shared_ptr<const Bytes> bytes;
    std::size_t position = 0;
  };
  struct Delete {
    void operator()(mpg123_handle_struct* handle) const;
  };

  Mp3Decoder();
  void finishOpening(int status);

  Memory memory_;
  std::unique_ptr<mpg123_handle_struct, Delete> handle_;
  int sampleRate_ = 0;
};

}  // namespace pelor
