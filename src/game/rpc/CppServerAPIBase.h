#pragma once

#include <optional>
#include <string>

#include "game/records/RecordsFwd.h"
#include "game/rpc/ClientAPI.h"
#include "game/rpc/RpcContext.h"

namespace pelor {

class RpcConnection;

/// The game server, for the length of one connection. The generated `CppServerAPI`, which
/// `Global::rpc()` hands out, adds an operation for each request of schema/requests.
///
/// It announces `Open` and `Event::Close`, each at most once. Disposing it ends the connection and
/// cancels the requests not yet sent; a request made after that throws `Error`.
class CppServerAPIBase : public ClientAPI {
 public:
  static constexpr EventType Open = "open";

  /// `make<CppServerAPI>(make<CppServerProxy>(address, port, sessionId))` connects to a server.
  explicit CppServerAPIBase(Ref<RpcConnection> server);

  /// Receives the messages of the connection's error-code rules.
  void setErrorHandler(Callback<void(const std::string& catalog, const std::string& text)> handler);

 protected:
  void onCreate() override;
  void onDispose() override;

  /// Queues a request. On a disposed connection, the request fails in a later turn as one that
  /// was never sent.
  Ref<RpcContext> send(RequestId id, std::optional<Bytes> arguments);

 private:
  Ref<RpcConnection> server_;
};

}  // namespace pelor
