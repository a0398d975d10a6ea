/*
 * Unpacks LZMA and raw deflate in pieces of 64 KB, holding the output to `maxSize` as it grows.
 * Each decoder runs until its status is no longer OK, and that last status tells a complete stream
 * from a cut or corrupt one. Bytes after the end of a stream are not looked at.
 */
#include "engine/runtime/Compression.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include <lzma.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"

namespace pelor {

namespace {

constexpr std::size_t pieceSize = 64 * 1024;
using Piece = std::array<std::uint8_t, pieceSize>;

constexpr std::size_t lzmaHeaderSize = 13;
constexpr std::size_t lzmaDictionaryOffset = 1;
constexpr std::size_t lzmaDictionaryWidth = 4;
/// No LZMA stream unpacks to more than this many times its own size.
constexpr std::uint64_t lzmaBestRatio = 8192;

void append(Bytes& output, const Piece& piece, std::size_t unused, std::size_t maxSize) {
  const std::size_t count = piece.size() - unused;
  // `output` never exceeds `maxSize`, so the subtraction can't wrap, as adding the two counts
  // might. The test comes before the insertion, so the excess is never stored.
  if (count > maxSize - output.size()) throw Error("data unpacks to more than {} bytes", maxSize);
  output.insert(output.end(), piece.data(), piece.data() + count);
}

/// The decoder allocates the dictionary that the header declares, but can never use more of it
/// than the output is long.
Bytes headerWithBoundedDictionary(ByteView packed, std::size_t maxSize) {
  Bytes header(packed.begin(), packed.begin() + lzmaHeaderSize);
  const std::span field(header.data() + lzmaDictionaryOffset, lzmaDictionaryWidth);
  std::uint64_t size = 0;
  for (std::size_t i = 0; i < field.size(); ++i) size |= std::uint64_t{field[i]} << (8 * i);
  // With the default limit, 1000 packed bytes that declare a 64 MB dictionary get one of 8,192,000
  // bytes.
  size = std::min<std::uint64_t>({size, maxSize, packed.size() * lzmaBestRatio});
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = (size >> (8 * i)) & 0xff;
  return header;
}

}  // namespace

Bytes unpackLzma(ByteView packed, std::size_t maxSize) {
  if (packed.size() <= lzmaHeaderSize) throw Error("LZMA data is cut short");
  lzma_stream stream = LZMA_STREAM_INIT;
  // Frees the decoder also when `append` throws.
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> cleanUp(&stream, &lzma_end);
  lzma_ret status = lzma_alone_decoder(&stream, std::numeric_limits<std::uint64_t>::max());

  Bytes output;
  Piece piece;
  const auto decode = [&](ByteView input, lzma_action action) {
    stream.next_in = input.data();
    stream.avail_in = input.size();
    // The header is done once its input is consumed. The data goes on after that, because the
    // decoder may still hold output; when it can make no more progress, it reports
    // `LZMA_BUF_ERROR`.
    while (status == LZMA_OK && (action == LZMA_FINISH || stream.avail_in > 0)) {
      stream.next_out = piece.data();
      stream.avail_out = piece.size();
      status = lzma_code(&stream, action);
      append(output, piece, stream.avail_out, maxSize);
    }
  };
  // The altered header is fed first and the original one skipped, so that `packed` need not be
  // copied.
  decode(headerWithBoundedDictionary(packed, maxSize), LZMA_RUN);
  decode(packed.subspan(lzmaHeaderSize), LZMA_FINISH);

  if (status == LZMA_BUF_ERROR) throw Error("LZMA data is cut short");
  if (status != LZMA_STREAM_END) throw Error("LZMA data is corrupt");
  return output;
}

Bytes inflateRaw(ByteView packed, std::size_t maxSize) {
  // zlib counts its input in a `uInt`, which a longer size would overflow.
  if (packed.size() > std::numeric_limits<uInt>::max()) throw Error("deflate data is too long");
  z_stream stream{};
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);
  // Negative window bits tell zlib to expect no header or checksum. A failed start skips the loop
  // and throws below.
  int status = inflateInit2(&stream, -MAX_WBITS);
  stream.next_in = packed.data();
  stream.avail_in = static_cast<uInt>(packed.size());

  Bytes output;
  Piece piece;
  while (status == Z_OK) {
    stream.next_out = piece.data();
    stream.avail_out = piece.size();
    status = inflate(&stream, Z_NO_FLUSH);
    append(output, piece, stream.avail_out, maxSize);
  }

  if (status == Z_BUF_ERROR) throw Error("deflate data is cut short");
  if (status != Z_STREAM_END) throw Error("deflate data is corrupt");
  return output;
}

}  // namespace pelor
