#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/Hostile.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor {
class TcpListener;
class TcpSocket;
}  // namespace pelor

namespace pelor::sandbox {

class Connection;

/// Speaks the game's protocol on a loopback port, on the current loop.
class GameServer : public Object {
 public:
  /// `passport` must outlive it. Listens on `port` when it is free, otherwise (and for 0) on any
  /// free one.
  explicit GameServer(const Passport& passport, int port = 0);
  ~GameServer() override;

  int port() const;

  World world;

  // What moves the world on from outside, as time and the world's other players would, for a test,
  // a journey or the sandbox's operator. See docs/sandbox.md.

  /// Moves the server's clock on. What falls due on the way, such as its midnights, happens at
  /// once, with the pushes that a real server would send.
  void advance(std::chrono::milliseconds span) { world.advance(span.count()); }
  /// Runs one of the actions that the features name, such as "clock.advance 25h". Throws `Error`
  /// for a name that none has, or arguments that its action refuses.
  void act(const std::string& name, const Controls::Arguments& arguments = {}) const {
    controls.act(name, arguments);
  }
  /// Each feature adds its actions when the server is made.
  Controls controls;
  /// The connected clients whose characters have been found or made, the latest last.
  std::vector<Visit*> visits() const;

  // For tests.

  /// The client that connected last. Throws if none is connected.
  Visit& visit() const;
  /// The connected client that plays this account on this server, or null.
  Visit* visitOf(int serverId, const std::string& account) const;
  /// How many connections have been accepted.
  int connectionCount() const { return connectionCount_; }
  /// Runs for each new connection, after the features' handlers are in place: to replace some,
  /// so as to refuse a request or leave it unanswered.
  Callback<void(Visit&)> onVisit;
  /// How long what a client sends is left unread.
  std::int64_t delayMillis = 0;
  void dropConnections();
  /// Makes the connections accepted from now on hostile. See docs/sandbox.md.
  std::optional<HostileMode> hostile;
  /// The hostility towards the connection accepted last, or null.
  Hostility* hostility() const;
  /// What the hostile mode has done to all connections.
  HostileCounts hostileCounts;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void accept(Ref<TcpSocket> socket);

  const Passport& passport_;
  int wantedPort_ = 0;
  Ref<TcpListener> listener_;
  std::vector<Ref<Connection>> connections_;
  int connectionCount_ = 0;
};

}  // namespace pelor::sandbox
