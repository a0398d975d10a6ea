#pragma once

#include <string>
#include <vector>

#include "game/rpc/CppServerAPI.h"
#include "tests/support/rpc/LoopbackConnection.h"
#include "tools/protocol/ClientSession.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

/// The client's real protocol, played by the test, against the sandbox's fights for one character:
/// what the client sends reaches the handlers at each `flush`.
class SandboxClient {
 public:
  SandboxClient() {
    // A test moves the world itself, unless it is about what the world does by itself.
    world.movesByItself = false;
    connection->opened();
    session->setFallback({session, [this](const server::Request& request) {
                            unanswered.emplace_back(request.functionName());
                          }});
    serveCombat(*visit);
  }
  SandboxClient(const SandboxClient&) = delete;
  SandboxClient& operator=(const SandboxClient&) = delete;
  ~SandboxClient() {
    rpc->dispose();
    session->dispose();
    visit->dispose();
  }

  /// Lets the client and the sandbox talk until neither has more to say.
  void flush() {
    while (true) {
      connection->flush(0);
      const Bytes bytes = connection->takeWritten();
      if (bytes.empty()) return;
      session->receive(bytes);
    }
  }

  Player& player() { return visit->player(); }

  Ref<test::LoopbackConnection> connection = make<test::LoopbackConnection>();
  Ref<CppServerAPI> rpc = make<CppServerAPI>(connection);
  Ref<server::ClientSession> session = make<server::ClientSession>(
      Callback<void(ByteView)>(connection, &test::LoopbackConnection::receive));
  World world;
  Passport passport;
  Ref<Visit> visit = make<Visit>(world, passport, session);
  /// Of the callbacks that the test binds.
  Ref<Object> owner = make<Object>();
  /// The requests that no handler took.
  std::vector<std::string> unanswered;
};

}  // namespace pelor::sandbox
