#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/Bytes.h"

namespace pelor {

/// Cuts the server's stream into frames. It holds only bytes that have arrived, whatever length a
/// frame declares.
class ServerFrameReader {
 public:
  void append(ByteView bytes);

  /// The next frame's messages, once all of them are there.
  ///
  /// Throws `Error` at an impossible length. The stream has then lost its rhythm for good, and the
  /// reader ignores whatever else comes.
  std::optional<Bytes> next();

 private:
  Bytes buffer_;
  std::size_t consumed_ = 0;
  bool broken_ = false;
};

}  // namespace pelor
