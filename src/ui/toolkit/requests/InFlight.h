#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "game/rpc/RpcCall.h"

namespace pelor {

/// One request at a time, for a control or a screen that sends something paid or used up.
///
///     if (buying_.isBusy()) return;
///     buying_.hold(Global::rpc()->BuyMoney(way)).callback(this, &AddMoneyLayer::onBought);
///
/// From the send until the request ends, `isBusy` answers true, and the taps that ask it do
/// nothing. The request ends once, whichever way: its reply (a refusal too), its cancellation
/// before it was sent, or its loss with a connection that closed or timed out. The guard changes
/// no look: a screen that greys its button while it waits does so itself.
///
/// It holds nothing of its owner, nor the owner of it: it lives as a member, and `release` (in the
/// owner's `onDispose`, or when a reused row begins to show something else) ends its wait at once,
/// after which the end of the request it held changes nothing.
class InFlight {
 public:
  InFlight() = default;
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  ~InFlight() { release(); }

  bool isBusy() const { return !flight_.expired(); }

  /// Marks `call` as the request in flight, in place of any other, and returns it for binding.
  /// `ended` runs when it ends, before its reply, unless released first; it is held weakly.
  template <class... Ts>
  RpcCall<Ts...> hold(const RpcCall<Ts...>& call, Callback<void()> ended = {}) {
    return call.holdUntilEnd(begin(std::move(ended)));
  }

  void release();

 private:
  struct Flight;

  std::shared_ptr<const void> begin(Callback<void()> ended);

  std::weak_ptr<Flight> flight_;
};

}  // namespace pelor
