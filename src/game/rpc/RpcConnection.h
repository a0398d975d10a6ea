#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ByteWriter.h"
#include "engine/base/EventDispatcher.h"
#include "game/rpc/RpcArgumentInfo.h"
#include "game/rpc/RpcSessionManager.h"
#include "game/rpc/ServerFrameReader.h"

namespace pelor {

/// A rule that turns one value of a request's reply into a message for the error handler.
struct RpcErrorCodeInfo {
  RequestId functionId;
  /// Which value of the reply, from 0.
  std::size_t pos = 0;
  int value = 0;
  std::string catalog;
  std::string text;
};

/// The protocol of one connection to a game server: the greeting, requests into frames, and frames
/// into replies and pushes. A subclass supplies the stream and the clock.
///
/// Nothing that the server sends is thrown to the caller: a bad message is traced and ends its
/// frame, and an error in a handler or callback is traced and ends nothing. Either may dispose the
/// connection while it runs.
class RpcConnection : public EventDispatcher, private IRpcProxy {
 public:
  using PushHandler = Callback<void(PushId, const RpcValues&)>;
  using ErrorHandler = Callback<void(const std::string& catalog, const std::string& text)>;

  static constexpr EventType Open = "open";

  /// Throws `Error` if the session id is too long.
  explicit RpcConnection(std::string sessionId);

  RpcSessionManager& getRpcSessionManager() { return session_; }

  void setRpcCallHandler(PushHandler handler);
  void setErrorCallbackHandler(ErrorHandler handler);
  /// There are no rules at first.
  void setCBErrorCodeInfo(std::vector<RpcErrorCodeInfo> rules);

  /// Ends a request made after the connection was disposed as one that it never sent: its
  /// exception runs in a later turn, once the caller has bound it. This one runs it at the next
  /// flush; a transport whose flushes end with it posts it to its loop.
  virtual void refuseLater(const Ref<RpcContext>& context);

 protected:
  void onDispose() override;

  /// Hands bytes to the stream. Throws if it cannot take them, and they are then offered again in
  /// front of the next frame.
  virtual void write(ByteView bytes) = 0;

  /// The stream has connected: announces `Open` and greets the server.
  void opened();
  /// Sends the pending requests. `now` is in monotonic milliseconds.
  void flush(std::int64_t now);
  /// Delivers each message that `bytes` complete, without waiting for the rest of its frame.
  void receive(ByteView bytes);
  /// The stream has ended: cancels the pending requests, and announces `Event::Close` once.
  void closed();

 private:
  bool canSend(const RpcContext& context) const override;
  bool tryAddInvokeToBatch(const RpcContext& context) override;
  void sendBatchedInvokes() override;
  std::size_t batchSize() const;
  void writeUnsent();

  void deliver(const ServerMessage& message);
  void deliverReply(std::uint32_t contextId, ByteView block);
  void deliverPush(PushId id, ByteView block);
  void applyErrorRules(RequestId id, const RpcValues& reply);

  std::string sessionId_;
  RpcSessionManager session_;
  /// What the stream has not taken yet, the open batch last.
  ByteWriter unsent_;
  /// Where the open batch's byte count stands in `unsent_`, while there is one.
  std::optional<std::size_t> batchStart_;
  ServerFrameReader frames_;
  PushHandler pushHandler_;
  ErrorHandler errorHandler_;
  std::vector<RpcErrorCodeInfo> errorRules_;
  bool closeAnnounced_ = false;
};

}  // namespace pelor
