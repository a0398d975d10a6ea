/*
 * Wraps libmpg123 so that a file or a block of memory comes out as 16-bit stereo at its own sample
 * rate. Both public constructors delegate to the private one, which limits the output formats
 * before a stream is opened, and then end in `finishOpening`, which finds the rate or throws.
 * After that, `read` continues from wherever the last `read` or `seek` left the handle.
 */
#include "engine/runtime/audio/Mp3Decoder.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include <mpg123.h>

#include "engine/base/Error.h"

namespace pelor {

void Mp3Decoder::Delete::operator()(mpg123_handle* handle) const {
  mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder() : handle_(mpg123_new(nullptr, nullptr)) {
  if (!handle_) throw Error("can't start the MP3 decoder");
  mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);

  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  // Clears the default formats, so that only those added below remain. Mono sound then comes out
  // as stereo, which `samplesPerFrame` relies on.
  mpg123_format_none(handle_.get());
  for (const long rate : std::span(rates, count)) {
    mpg123_format(handle_.get(), rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
}

Mp3Decoder::Mp3Decoder(const std::filesystem::path& file) : Mp3Decoder() {
  finishOpening(mpg123_open(handle_.get(), file.c_str()));
}

Mp3Decoder::Mp3Decoder(std::shared_ptr<const Bytes> bytes) : Mp3Decoder() {
  memory_.bytes = std::move(bytes);
  const auto read = [](void* source, void* target, std::size_t size) {
    auto& memory = *static_cast<Memory*>(source);
    const ByteView rest = ByteView(*memory.bytes).subspan(memory.position);
    const std::size_t count = std::min(size, rest.size());
    std::copy_n(rest.begin(), count, static_cast<std::uint8_t*>(target));
    memory.position += count;
    return static_cast<mpg123_ssize_t>(count);
  };
  // Returns the new position, or -1 outside the data. With 1000 bytes, -128 from SEEK_END gives
  // 872.
  const auto seek = [](void* source, off_t offset, int origin) -> off_t {
    auto& memory = *static_cast<Memory*>(source);
    const auto size = static_cast<off_t>(memory.bytes->size());
    if (origin == SEEK_CUR) offset += static_cast<off_t>(memory.position);
    if (origin == SEEK_END) offset += size;
    if (offset < 0 || offset > size) return -1;
    memory.position = static_cast<std::size_t>(offset);
    return offset;
  };
  mpg123_replace_reader_handle(handle_.get(), read, seek, nullptr);
  // mpg123 keeps this address. `memory_` is declared before `handle_`, so it is destroyed after
  // it.
  finishOpening(mpg123_open_handle(handle_.get(), &memory_));
}

void Mp3Decoder::finishOpening(int status) {
  if (status != MPG123_OK) throw Error("the sound can't be opened");
  long rate = 0;
  if (mpg123_getformat(handle_.get(), &rate, nullptr, nullptr) != MPG123_OK || rate <= 0) {
    throw Error("the sound is not MP3");
  }
  sampleRate_ = static_cast<int>(rate);
}

std::int64_t Mp3Decoder::countFrames() {
  // Without the scan, the length can be a mere estimate. A negative length, meaning an error,
  // counts as 0.
  mpg123_scan(handle_.get());
  return std::max<std::int64_t>(mpg123_length(handle_.get()), 0);
}

void Mp3Decoder::seek(std::int64_t frame) {
  mpg123_seek(handle_.get(), frame, SEEK_SET);
}

std::vector<std::int16_t> Mp3Decoder::read(std::size_t maxFrames) {
  std::vector<std::int16_t> samples(maxFrames * samplesPerFrame);
  const std::size_t room = std::span(samples).size_bytes();
  std::size_t size = 0;
  int status = MPG123_NEW_FORMAT;
  // A change of format can be reported without any data, so this reads again. Any other status
  // ends the loop.
  while (status == MPG123_NEW_FORMAT && size == 0) {
    status = mpg123_read(handle_.get(), samples.data(), room, &size);
  }
  samples.resize(size / sizeof(std::int16_t));
  return samples;
}

}  // namespace pelor
