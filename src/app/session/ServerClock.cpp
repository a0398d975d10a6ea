/*
 * Runs as one chain of calls on a single timer. Time exchanges repeat until one is quick enough,
 * and from then on the answer to each heartbeat starts the wait for the next.
 */
#include "app/session/ServerClock.h"

#include "engine/runtime/Clock.h"
#include "game/data/common/Clock.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

/// A slower exchange says too little about when the server read its clock.
constexpr double slowRoundTripMillis = 200;
constexpr std::int64_t retryMillis = 2000;
constexpr std::int64_t heartbeatMillis = 120'000;

}  // namespace

void ServerClock::synchronise() {
  rpc_->SynTime(Int64(static_cast<std::uint64_t>(wallMillis())))
      .callback(this, &ServerClock::onTime);
}

void ServerClock::onTime(Int64 sent, Int64 serverTime) {
  // An answer can arrive after `dispose`; going on would start the stopped timer again, with
  // `rpc_` already empty.
  if (isDisposed()) return;
  const auto received = static_cast<double>(wallMillis());
  Common::setTimeOff(sent.toNumber(), serverTime.toNumber(), received);
  // The offset is set even from a slow answer, so a rough one serves meanwhile. A round trip of
  // 250 ms leads to another try 2 seconds later.
  if (received - sent.toNumber() >= slowRoundTripMillis)
    return timer_.start(retryMillis, {this, &ServerClock::synchronise});
  awaitHeartbeat();
}

void ServerClock::awaitHeartbeat() {
  timer_.start(heartbeatMillis,
               {this, [this] { rpc_->HeartBeat().callback(this, &ServerClock::awaitHeartbeat); }});
}

void ServerClock::onDispose() {
  timer_.stop();
  rpc_.reset();
  Object::onDispose();
}

}  // namespace pelor
