/*
 * Compresses a whole buffer in memory with one call to liblzma or zlib. Both paths reserve room
 * for the worst expected result, demand that the encoder reaches the end of its stream, and cut
 * the buffer to what was written. A guard frees the encoder's state on every way out, including a
 * throw.
 */
#include "tools/content/formats/Compressors.h"

#include <memory>

#include <lzma.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"

namespace pelor::content {
namespace {

/// Most pool files hold compressed textures or sounds, on which more effort gains little.
constexpr uint32_t kLzmaPreset = 0;
// The size follows one byte of properties and four of dictionary size.
constexpr size_t kLzmaSizeOffset = 5;
constexpr size_t kLzmaSpareBytes = 1024;
constexpr int kZlibMemoryLevel = 8;

Bytes deflateWith(ByteView data, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, kZlibMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("cannot start to deflate");
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> owner(&stream, deflateEnd);
  // The bound depends on the settings of the stream, so it is asked for after the initialisation.
  // With that much room a single call can finish.
  Bytes packed(deflateBound(&stream, data.size()));
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("deflating failed");
  packed.resize(stream.total_out);
  return packed;
}

}  // namespace

Bytes compressLzma(ByteView data) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, kLzmaPreset);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) throw Error("cannot start LZMA");
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> owner(&stream, lzma_end);
  // Data of 3000 bytes gets 5024 bytes of room. Should the room run out, the encoder does not
  // report the end of the stream and the call below throws.
  Bytes packed(data.size() + data.size() / 3 + kLzmaSpareBytes);
  stream.next_in = data.data();
  stream.avail_in = data.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) throw Error("LZMA compression failed");
  packed.resize(stream.total_out);

  // liblzma declares the size unknown and marks the end instead. The format allows both at once.
  for (size_t i = 0; i < sizeof(uint64_t); ++i) {
    // Little-endian: a size of 300 is stored as 2C 01 and six zero bytes.
    packed[kLzmaSizeOffset + i] = static_cast<uint8_t>(uint64_t{data.size()} >> (8 * i));
  }
  return packed;
}

Bytes compressDeflate(ByteView data) {
  // Negative window bits make zlib leave out its header and checksum.
  return deflateWith(data, -MAX_WBITS);
}

}  // namespace pelor::content
