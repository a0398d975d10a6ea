/*
 * Serves the game to clients over TCP: each accepted socket gets a connection, which joins it to a
 * protocol session and a visit, and the features then put their handlers on that visit. What a
 * client sends goes from the socket, after a delay if one is set, to the session; what the session
 * sends goes back to the socket, by way of the hostility if the connection has one. All
 * connections share the server's world. A connection that has ended stays in the list, disposed,
 * until the next one is accepted, so lookups have to reckon with it.
 */
#include "tools/sandbox/game/GameServer.h"

#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/TcpListener.h"
#include "engine/runtime/TcpSocket.h"

namespace pelor::sandbox {

/// Joins a socket to a session.
class Connection : public Object {
 public:
  Connection(GameServer& server, const Passport& passport, Ref<TcpSocket> socket)
      : server_(server), passport_(passport), socket_(std::move(socket)) {}

  // Holds only once `onCreate` has made the visit.
  Visit& visit() const { return *visit_; }
  Hostility* hostility() const { return hostility_.get(); }

 protected:
  // The session comes first, since the hostility's gate and the visit both need it. The socket's
  // handlers come last, so that no bytes are taken before the rest stands.
  void onCreate() override {
    session_ = make<server::ClientSession>(Callback<void(ByteView)>(this, &Connection::send));
    // The mode is looked at only here: setting or clearing it later leaves this connection as it
    // is.
    if (server_.hostile) beHostile(*server_.hostile);
    session_->setFallback({this, [](const server::Request& request) {
                             traceFault("The sandbox has no handler for {}",
                                        request.functionName());
                             // An empty block is still sent, so that a request without a handler
                             // does not go unanswered.
                             request.replyBlock({});
                           }});
    visit_ = make<Visit>(server_.world, passport_, session_);
    socket_->setHandlers({.received = {this, &Connection::onBytes},
                          .closed = {this, &Connection::close},
                          .failed = {this, &Connection::close}});
  }

  void onDispose() override {
    socket_->dispose();
    session_->dispose();
    visit_->dispose();
    if (hostility_) hostility_->dispose();
  }

 private:
  void beHostile(const HostileMode& mode) {
    // The count was raised before this connection was made, so it is this connection's own number,
    // from 1. The output is `write` and not `send`, which would hand the bytes straight back to
    // the hostility.
    hostility_ = make<Hostility>(mode, server_.connectionCount(), server_.hostileCounts,
                                 Callback<void(ByteView)>(this, &Connection::write),
                                 Callback<void()>(this, &Connection::dispose));
    session_->setGate({hostility_, &Hostility::admit});
    // The visit does not exist yet at this point. The lambda reads it only when the hostility's
    // timer fires, after `onCreate` has set it.
    hostility_->start({this, [this] { return static_cast<bool>(visit_->character); }},
                      mode.spareFirstEntry && server_.connectionCount() == 1);
  }

  void send(ByteView bytes) {
    if (hostility_) return hostility_->send(bytes);
    write(bytes);
  }

  void write(ByteView bytes) {
    // A delayed reply may come due after the client has gone; its bytes are then dropped.
    if (socket_->isConnected()) socket_->write(bytes);
  }

  void onBytes(ByteView bytes) {
    if (server_.delayMillis == 0) return receive(bytes);
    // The bytes are copied because the view need not last until the timer fires.
    EventLoop::current().setTimeout(
        server_.delayMillis,
        {this, [this, kept = Bytes(bytes.begin(), bytes.end())] { receive(kept); }});
  }

  void receive(ByteView bytes) {
    const CountedApart served;
    // A failed read ends this connection alone; the server and its other clients go on.
    if (!guarded("reading from a client", [&] { session_->receive(bytes); })) dispose();
  }

  void close() {
    const CountedApart served;
    dispose();
  }

  GameServer& server_;
  const Passport& passport_;
  Ref<TcpSocket> socket_;
  Ref<server::ClientSession> session_;
  Ref<Visit> visit_;
  Ref<Hostility> hostility_;
};

GameServer::GameServer(const Passport& passport, int port)
    : passport_(passport), wantedPort_(port) {
  // Each of these adds its feature's actions to `controls`, where a name used twice throws.
  for (const auto control :
       {controlClock,      controlMail,        controlAchievements, controlMines,
        controlArena,      controlKingWar,     controlKingWarShop,  controlGuildRace,
        controlHeroes,     controlMount,       controlCanyon,       controlTower,
        controlRuns,       controlLife,        controlTalents,      controlBag,
        controlChallenges, controlGuild,       controlGuildDungeon, controlSpanRank,
        controlDeeds,      controlActivities,  controlSignIn,       controlWelfare,
        controlEvents,     controlRecharge,    controlShops,        controlNewbieBook,
        controlInvest,     controlBlackMarket, controlDiscountShop, controlGoldShop,
        controlGamble,     controlGoldGroup,   controlTurntable,    controlLadder})
    control(*this);
  // The list is gathered anew at each call, so the world sees who is connected at that moment.
  world.connected = [this] { return visits(); };
}

// Defined here because the header only declares the connection and listener classes that its
// members refer to.
GameServer::~GameServer() = default;

int GameServer::port() const {
  // The port really listened on, which may be another than the one wanted. There is no listener
  // before `onCreate`.
  return listener_->port();
}

Visit& GameServer::visit() const {
  // Only the newest connection counts: once it has ended this throws, even if older ones are still
  // open.
  if (connections_.empty() || connections_.back()->isDisposed())
    throw Error("no client is connected");
  return connections_.back()->visit();
}

Visit* GameServer::visitOf(int serverId, const std::string& account) const {
  // Going from the newest back, the later connection wins when an account is connected twice.
  for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) {
    if ((*it)->isDisposed()) continue;
    Visit& visit = (*it)->visit();
    if (visit.character && visit.serverId == serverId && visit.account == account) return &visit;
  }
  return nullptr;
}

std::vector<Visit*> GameServer::visits() const {
  std::vector<Visit*> found;
  for (const auto& connection : connections_) {
    if (!connection->isDisposed() && connection->visit().character)
      found.push_back(&connection->visit());
  }
  return found;
}

Visit& enteredLast(const GameServer& server) {
  const auto visits = server.visits();
  if (visits.empty()) throw Error("no player has entered");
  // The order is that of connecting: if A connects before B but enters after it, this is still B.
  return *visits.back();
}

Hostility* GameServer::hostility() const {
  return connections_.empty() ? nullptr : connections_.back()->hostility();
}

void GameServer::dropConnections() {
  const CountedApart served;
  // The list is emptied before anything is disposed, so whatever runs meanwhile finds no
  // connections and cannot disturb the loop.
  for (const auto& connection : std::exchange(connections_, {})) connection->dispose();
}

void GameServer::onCreate() {
  const TcpListener::AcceptCallback accepted(this, &GameServer::accept);
  if (wantedPort_ > 0) {
    try {
      listener_ = make<TcpListener>(accepted, wantedPort_);
      return;
    } catch (const Error&) {
      // Taken by another program: any free port does.
    }
  }
  listener_ = make<TcpListener>(accepted);
}

void GameServer::onDispose() {
  dropConnections();
  listener_->dispose();
  onVisit.reset();
  Object::onDispose();
}

void GameServer::accept(Ref<TcpSocket> socket) {
  const CountedApart served;
  // This must come before the connection is made, which reads the count as its own number.
  ++connectionCount_;
  std::erase_if(connections_, [](const auto& connection) { return connection->isDisposed(); });
  // The reference stays good when the vector grows, since the visit is an object of its own and
  // not an element.
  Visit& visit =
      connections_.emplace_back(make<Connection>(*this, passport_, std::move(socket)))->visit();
  for (const auto serveFeature :
       {serveSession,      servePlayer,        serveDebug,        serveTown,
        serveChat,         serveQuests,        serveCombat,       serveGamble,
        serveBoxGacha,     serveRecharge,      serveGuide,        serveItems,
        serveBag,          serveCompose,       serveMount,        serveTalents,
        serveMail,         serveSignIn,        serveKingWar,      serveGuildRace,
        serveHeroes,       serveLife,          serveRoleTalents,  serveFates,
        serveGuild,        serveGuildServices, serveSpanRank,     serveDailyQuests,
        serveActivities,   serveWelfare,       serveEvents,       serveShops,
        serveCodes,        serveNewbieBook,    serveInvest,       serveBlackMarket,
        serveDiscountShop, serveGoldShop,      serveAchievements, serveTradingGacha,
        serveGoldGroup,    serveTurntable})
    serveFeature(visit);
  onVisit(visit);
}

}  // namespace pelor::sandbox
