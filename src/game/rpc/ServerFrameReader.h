#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Bytes.h"

namespace pelor {

/// One message of a server frame. Its block is valid until the reader is next called.
struct ServerMessage {
  std::uint32_t contextId = 0;
  std::uint16_t functionId = 0;
  ByteView block;
};

/// Cuts the server's stream into frames and their messages, and gives each message as soon as it
/// has arrived, without waiting for the rest of its frame. It holds at most one unfinished message,
/// whatever length a frame declares.
class ServerFrameReader {
 public:
  /// The next bytes of the stream. It reads them in place: they must stay valid until `next()` has
  /// given nothing, which it does once it has copied what is left of them.
  void append(ByteView bytes);

  /// The next whole message, or nothing until more bytes are appended.
  ///
  /// Throws `Error` at an impossible frame length: the stream has then lost its rhythm for good,
  /// and the reader ignores whatever else comes. Throws `Error` too at a message that runs past
  /// the end of its frame, whose rest is then skipped.
  std::optional<ServerMessage> next();

  /// Drops the messages left in the current frame, as they arrive.
  void skipFrame();

  /// The bytes that it keeps between appends.
  std::size_t heldBytes() const { return partial_.capacity(); }

 private:
  std::optional<ByteView> gather(std::size_t count);
  void drop(std::size_t count);
  void releaseSpent();
  bool skipped();

  /// The unread part of the bytes last appended.
  ByteView input_;
  /// The start of a frame header or a message whose end has not arrived.
  Bytes partial_;
  /// Whether `partial_` holds only what was given last, to be dropped at the next call.
  bool spent_ = false;
  /// What the current frame has left; 0 between frames.
  std::size_t frameLeft_ = 0;
  bool skipping_ = false;
  bool broken_ = false;
};

}  // namespace pelor
