/*
 * Frames one message at a time and hands it to `output_`. Replies carry the context id of their
 * request, while pushes carry 0 and name their function instead.
 */
#include "tools/protocol/Outbox.h"

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "game/rpc/Framing.h"

namespace pelor::server {

void Outbox::reply(std::uint32_t contextId, ByteView values) const {
  send(contextId, Framing::replyFunctionId, values);
}

void Outbox::push(PushId id, ByteView values) const {
  send(0, static_cast<std::uint16_t>(id), values);
}

void Outbox::send(std::uint32_t contextId, std::uint16_t functionId, ByteView values) const {
  // Checked before the cast, which would wrap: 65,536 bytes would be announced as 0.
  if (!std::in_range<std::uint16_t>(values.size())) {
    throw Error("{} bytes are too many for one message", values.size());
  }
  const auto count = static_cast<std::uint16_t>(values.size());
  ByteWriter frame;
  frame.writeU32(Framing::messageHeaderSize + sizeof count + count);
  frame.writeU32(contextId);
  frame.writeU16(functionId);
  frame.writeU16(count);
  frame.writeBytes(values);
  output_(frame.bytes());
}

}  // namespace pelor::server
