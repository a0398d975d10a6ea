/*
 * Cuts a client's byte stream into requests and runs their handlers. `receive` collects bytes in
 * `buffer_`, takes the greeting once, and then takes each complete frame. Incomplete data stays in
 * the buffer for the next call. `processFrame` shows each request of a frame to the gate, then
 * gives it to its own handler or the fallback.
 */
#include "tools/protocol/ClientSession.h"

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/rpc/Framing.h"

namespace pelor::server {

ClientSession::ClientSession(Callback<void(ByteView)> output) : outbox_(std::move(output)) {}

void ClientSession::receive(ByteView bytes) {
  // A handler may drop the last other reference to the session, and the loop below still needs it.
  const Ref<ClientSession> self = this;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  if (!sessionId_ && !takeGreeting()) return;
  while (const auto frame = takeFrame()) processFrame(*frame);
}

void ClientSession::onDispose() {
  handlers_.clear();
  fallback_.reset();
  gate_.reset();
  Object::onDispose();
}

bool ClientSession::takeGreeting() {
  ByteReader in(buffer_);
  // Waits for the banner and the length byte after it. Nothing is consumed until the whole
  // greeting is there, so each call parses from the start.
  if (in.remaining() <= Framing::banner.size()) return false;
  if (asText(in.readBytes(Framing::banner.size())) != Framing::banner) {
    throw Error("the peer is not a game client");
  }
  const std::size_t length = in.readU8();
  if (in.remaining() < length) return false;
  sessionId_ = std::string(asText(take(in.position(), length)));
  return true;
}

std::optional<Bytes> ClientSession::takeFrame() {
  ByteReader in(buffer_);
  if (in.remaining() < sizeof(std::uint16_t)) return std::nullopt;
  const std::size_t length = in.readU16();
  if (in.remaining() < length) return std::nullopt;
  return take(in.position(), length);
}

// Removes the skipped prefix along with the bytes it returns. These are copied out first, since
// erasing shifts the buffer.
Bytes ClientSession::take(std::size_t skipped, std::size_t count) {
  const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(skipped);
  const auto end = begin + static_cast<std::ptrdiff_t>(count);
  Bytes taken(begin, end);
  buffer_.erase(buffer_.begin(), end);
  return taken;
}

void ClientSession::processFrame(ByteView frame) {
  ByteReader in(frame);
  while (!in.atEnd()) {
    const std::uint32_t contextId = in.readU32();
    const RequestId id{in.readU16()};
    const Request request(id, contextId, in.readBytes(in.readU16()), outbox_);
    if (gate_ && !gate_(request)) continue;
    const auto found = handlers_.find(id);
    // A copy, so that a handler may replace itself or dispose the session while it runs.
    const Handler handler = found == handlers_.end() ? fallback_ : found->second;
    guarded(request.functionName(), [&] { handler(request); });
  }
}

}  // namespace pelor::server
