/*
 * Joins the client's RPC code to a server session within one process. Requests travel as bytes
 * from the connection's write buffer through flush() into the session, which hands those without a
 * handler of their own to received_, where takeRequest() and requests() look for them.
 */
#include "tests/support/rpc/FakeServer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "tests/support/rpc/LoopbackConnection.h"

namespace pelor::test {

FakeServer::FakeServer()
    : connection_(make<LoopbackConnection>()),
      rpc_(make<CppServerAPI>(connection_)),
      session_(make<server::ClientSession>(
          Callback<void(ByteView)>(connection_, &LoopbackConnection::receive))) {
  session_->setFallback(
      {session_, [this](const server::Request& request) { received_.push_back(request); }});
  connection_->opened();
  Global::rpc.set(rpc_);
}

FakeServer::~FakeServer() {
  rpc_->dispose();
  session_->dispose();
  // Another FakeServer may have put its own connection there since, which must stay.
  if (Global::rpc() == rpc_) Global::rpc.clear();
}

std::vector<std::string> FakeServer::requests() {
  flush();
  std::vector<std::string> names;
  for (const auto& request : received_) names.emplace_back(request.functionName());
  return names;
}

void FakeServer::flush() {
  // Received bytes may make the client queue more, so only a pass that writes nothing ends the
  // loop.
  while (true) {
    connection_->flush(0);
    const Bytes bytes = connection_->takeWritten();
    if (bytes.empty()) return;
    session_->receive(bytes);
  }
}

void FakeServer::close() {
  connection_->closed();
}

server::Request FakeServer::takeRequest(RequestId id) {
  flush();
  const auto found = std::ranges::find(received_, id, &server::Request::functionId);
  if (found == received_.end()) throw Error("the client has not sent {}", getCbArgInfo(id).name);
  server::Request request = *found;
  received_.erase(found);
  return request;
}

}  // namespace pelor::test
