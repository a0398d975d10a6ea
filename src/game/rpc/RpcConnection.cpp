/*
 * Translates between the byte stream of a subclass and the game's requests, replies and pushes. On
 * the way out, flush lets the session manager fill batches through tryAddInvokeToBatch and
 * sendBatchedInvokes, and unsent_ holds the bytes until write takes them. On the way in, receive
 * cuts the stream into messages, and deliver routes each by its function id. opened has to come
 * before the first flush, because the banner must lead the stream.
 */
#include "game/rpc/RpcConnection.h"

#include <exception>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/rpc/Framing.h"

namespace pelor {
namespace {

std::size_t messageSize(const RpcContext& context) {
  return Framing::messageHeaderSize + context.invokeInfo().parameters->size();
}

}  // namespace

RpcConnection::RpcConnection(std::string sessionId) : sessionId_(std::move(sessionId)) {
  if (sessionId_.size() > Framing::maxSessionIdLength) {
    throw Error("session id too long:must be less than 127 characters");
  }
}

void RpcConnection::setRpcCallHandler(PushHandler handler) {
  pushHandler_ = std::move(handler);
}

void RpcConnection::setErrorCallbackHandler(ErrorHandler handler) {
  errorHandler_ = std::move(handler);
}

void RpcConnection::setCBErrorCodeInfo(std::vector<RpcErrorCodeInfo> rules) {
  errorRules_ = std::move(rules);
}

void RpcConnection::refuseLater(const Ref<RpcContext>& context) {
  session_.QueueRefused(context);
}

void RpcConnection::onDispose() {
  session_.cancelAllQueueedRequests();
  session_.dropRunningRequests();
  pushHandler_.reset();
  errorHandler_.reset();
  frames_ = {};
  EventDispatcher::onDispose();
}

void RpcConnection::opened() {
  const Ref<RpcConnection> self = this;
  guarded("announcing the connection", [&] { dispatch(Open); });
  if (isDisposed()) return;
  unsent_.writeText(Framing::banner);
  unsent_.writeU8(static_cast<std::uint8_t>(sessionId_.size()));
  unsent_.writeText(sessionId_);
  writeUnsent();
}

void RpcConnection::closed() {
  const Ref<RpcConnection> self = this;
  session_.cancelAllQueueedRequests();
  session_.endRunningRequests();
  // The flag is set before the dispatch, so a listener that leads back here cannot cause a second
  // announcement.
  if (!std::exchange(closeAnnounced_, true)) dispatch(Event::Close);
}

void RpcConnection::flush(std::int64_t now) {
  const Ref<RpcConnection> self = this;
  session_.flushQueue(*this, now);
}

bool RpcConnection::canSend(const RpcContext& context) const {
  // The check for parameters comes first because messageSize dereferences them. With a header of 6
  // bytes, arguments of 65529 bytes still fit and 65530 do not.
  return context.invokeInfo().parameters && messageSize(context) <= Framing::maxRequestFrame;
}

bool RpcConnection::tryAddInvokeToBatch(const RpcContext& context) {
  // A batch opens with the first request that fits, so that none is sent empty.
  const std::size_t used = batchStart_ ? batchSize() : 0;
  // With 65000 bytes used, a message of 600 would make 65600, over the limit of 65535, so the
  // session manager sends this batch and offers the request again for a new one.
  if (used + messageSize(context) > Framing::maxRequestFrame) return false;
  if (!batchStart_) {
    batchStart_ = unsent_.size();
    unsent_.writeU16(0);
  }
  unsent_.writeU32(context.contextId);
  unsent_.writeU16(static_cast<std::uint16_t>(context.invokeInfo().functionId));
  unsent_.writeBytes(*context.invokeInfo().parameters);
  return true;
}

void RpcConnection::sendBatchedInvokes() {
  if (!batchStart_) return;
  unsent_.patchU16(*batchStart_, static_cast<std::uint16_t>(batchSize()));
  batchStart_.reset();
  writeUnsent();
}

std::size_t RpcConnection::batchSize() const {
  return unsent_.size() - *batchStart_ - sizeof(std::uint16_t);
}

// Bytes that write refuses go back into the emptied unsent_, so the next frame is appended behind
// them and the stream keeps its order.
void RpcConnection::writeUnsent() {
  const Bytes bytes = unsent_.take();
  try {
    write(bytes);
  } catch (const std::exception& error) {
    trace("服务器已断开:{}", error.what());
    unsent_.writeBytes(bytes);
  }
}

void RpcConnection::receive(ByteView bytes) {
  if (isDisposed()) return;
  const Ref<RpcConnection> self = this;
  frames_.append(bytes);
  for (bool more = true; more && !isDisposed();) {
    const bool delivered = guarded("reading a frame of the server", [&] {
      const auto message = frames_.next();
      more = message.has_value();
      if (more) deliver(*message);
    });
    // A bad message leaves more true, so the loop goes on with whatever follows the skipped frame.
    if (!delivered) frames_.skipFrame();
  }
}

void RpcConnection::deliver(const ServerMessage& message) {
  if (message.functionId == Framing::replyFunctionId) {
    deliverReply(message.contextId, message.block);
  } else {
    deliverPush(PushId{message.functionId}, message.block);
  }
}

void RpcConnection::deliverReply(std::uint32_t contextId, ByteView block) {
  // A reply carries only its context id, so the request must be looked up to choose the decoder,
  // before QueueRpcResult removes it.
  const auto id = session_.QueryFunctionIdFromContextId(contextId);
  if (!id) throw Error("wrong context id!");
  const RpcValues values = getCbArgInfo(*id).decode(block);
  session_.QueueRpcResult(contextId, values);
  applyErrorRules(*id, values);
}

void RpcConnection::deliverPush(PushId id, ByteView block) {
  if (!isInPushTable(id)) throw Error("there is no push {}", static_cast<int>(id));
  const RpcArgumentInfo push = getFnArgInfo(id);
  const RpcValues values = push.decode(block);
  // An error in the handler is caught here; otherwise receive would take it for a bad message and
  // skip the rest of the frame.
  guarded(push.name, [&] { pushHandler_(id, values); });
}

void RpcConnection::applyErrorRules(RequestId id, const RpcValues& reply) {
  // The handler may replace the rules.
  for (const RpcErrorCodeInfo& rule : std::vector(errorRules_)) {
    if (rule.functionId != id || !reply.holds(rule.pos, rule.value)) continue;
    guarded("showing an error code", [&] { errorHandler_(rule.catalog, rule.text); });
  }
}

}  // namespace pelor
