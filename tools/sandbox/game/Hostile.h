#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/base/Callback.h"
#include "game/rpc/RequestId.h"
#include "tools/protocol/ArbitraryValues.h"
#include "tools/protocol/Request.h"

namespace pelor::sandbox {

/// How often a hostile sandbox does each thing, each rate from 0 to 1.
struct HostileRates {
  /// Of requests: answered with a failure code where the reply begins with one, else unanswered.
  double refuse = 0.04;
  /// Of requests: never answered.
  double ignore = 0.01;
  /// Of requests: the link is closed instead of an answer.
  double close = 0.003;
  /// Of replies: the body ends inside a value, never between two, in a frame that is right.
  double cut = 0.02;
  /// Of replies: the trailing values are left out.
  double shorten = 0.05;
  /// Of replies: held back for up to `maxDelayMillis`, so that later replies may overtake it.
  double delay = 0.15;
  std::int64_t maxDelayMillis = 2500;
  /// Of each tenth of a second once a character has entered: a push with arbitrary values.
  double push = 0.1;
  /// How much more or less often a push is chosen, by name. A push not named weighs 1.
  std::map<std::string, double, std::less<>> pushWeights;
};

/// How often each thing has been done, by name: a kind of fault, or "push" and the push's name.
using HostileCounts = std::map<std::string, int, std::less<>>;

/// All that a hostile sandbox does follows from one seed.
struct HostileMode {
  std::uint64_t seed = 0;
  HostileRates rates;
  /// Leaves the first connection alone until its character has been in for five seconds: for a
  /// test that plays from inside the game.
  bool spareFirstEntry = false;
};

/// The hostility towards one connection. It sees each request before its handler and each frame
/// before the socket, and sends arbitrary pushes. Given the same requests, the same seed does the
/// same. It lets go of its timers and held replies when disposed. What it does later, from the
/// loop, is counted apart from the objects of a client on the same thread, as the sandbox's.
class Hostility : public Object {
 public:
  /// `output` writes to the socket. `close` drops the link, on a later turn of the loop: never from
  /// inside `admit`. `connection` tells apart the connections of one seed. `counts`, which must
  /// outlive it, adds up what it does.
  Hostility(const HostileMode& mode, std::uint64_t connection, HostileCounts& counts,
            Callback<void(ByteView)> output, Callback<void()> close);

  /// False if the request's handler must not run.
  bool admit(const server::Request& request);
  /// Takes a frame that the sandbox would send.
  void send(ByteView frame);
  /// Sends one push with arbitrary values.
  void pushArbitrary();
  /// Sends arbitrary pushes from now on, at the rate, while `entered` says that a character has
  /// entered. If `spared`, does nothing at all until one has been in for five seconds.
  void start(Callback<bool()> entered, bool spared);

 protected:
  void onDispose() override;

 private:
  bool chance(double rate) { return values_.chance(rate); }
  Bytes shorten(RequestId id, ByteView values);
  /// Where to end the reply's values inside one of them; none if no place was found.
  std::optional<std::size_t> cutInside(RequestId id, ByteView values);
  void count(std::string_view what);

  HostileRates rates_;
  server::ArbitraryValues values_;
  HostileCounts& counts_;
  Callback<void(ByteView)> output_;
  Callback<void()> close_;
  std::map<std::uint32_t, RequestId> admitted_;
  double totalWeight_ = 0;
  bool spared_ = false;
  int ticksInside_ = 0;
};

}  // namespace pelor::sandbox
