#pragma once

#include <utility>

#include "game/rpc/RpcContext.h"

namespace pelor {

/// What a request operation returns: the place to bind what happens next. `Ts` are the values of
/// the reply. Nothing is sent in the turn that made the request, so binding is always in time.
///
///     Global::rpc()->SellItem(id, 1).callback(this, [this](int silver) { ... });
///
/// Both callbacks hold their owner, and still run after it is disposed. A request that has already
/// been sent when the connection is lost runs neither.
template <class... Ts>
class RpcCall {
 public:
  RpcCall(Ref<RpcContext> context) : context_(std::move(context)) {}

  /// `function` takes the reply's leading values, as many as it likes. Those that a short reply
  /// leaves out are 0, empty or absent. Throws `Error` if a callback is bound already.
  template <class Owner, class Function>
  RpcCall callback(const Owner& owner, Function function) const {
    using Receiver = TypedReceiver<Ts...>;
    context_->callback(
        make<Receiver>(StrongCallback<typename Receiver::Signature>(owner, std::move(function))));
    return *this;
  }

  /// `function` runs if the request is never sent: the connection ended first, or the arguments are
  /// too large for the wire. Throws `Error` if one is bound already.
  template <class Owner, class Function>
  RpcCall exception(const Owner& owner, Function function) const {
    context_->exception({owner, std::move(function)});
    return *this;
  }

  /// See `RpcContext::holdUntilEnd`.
  RpcCall holdUntilEnd(std::shared_ptr<const void> token) const {
    context_->holdUntilEnd(std::move(token));
    return *this;
  }

 private:
  Ref<RpcContext> context_;
};

}  // namespace pelor
