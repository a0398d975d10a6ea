#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Callback.h"
#include "game/rpc/RpcValues.h"

namespace pelor {

/// A reply callback or a push handler, whatever its signature.
class RpcReceiver : public Object {
 public:
  virtual void receive(const RpcValues& values) const = 0;
  /// False once a weakly held owner is disposed or gone.
  virtual bool isLive() const = 0;
  /// Whether both name the same method of the same owner.
  virtual bool isSameAs(const RpcReceiver& other) const = 0;
  /// Null once the owner is gone.
  virtual const Object* owner() const = 0;
};

/// The receiver of a message whose values are `Ts`.
template <class... Ts>
class TypedReceiver final : public RpcReceiver {
 public:
  using Signature = void(const Ts&...);

  explicit TypedReceiver(Callback<Signature> callback) : callback_(std::move(callback)) {}

  void receive(const RpcValues& values) const override {
    call(values, std::index_sequence_for<Ts...>());
  }

  bool isLive() const override { return callback_.isLive(); }

  bool isSameAs(const RpcReceiver& other) const override {
    const auto* typed = dynamic_cast<const TypedReceiver*>(&other);
    return typed && typed->callback_ == callback_;
  }

  const Object* owner() const override { return callback_.owner(); }

 private:
  template <std::size_t... I>
  void call([[maybe_unused]] const RpcValues& values, std::index_sequence<I...>) const {
    callback_(values.get<Ts>(I)...);
  }

  Callback<Signature> callback_;
};

}  // namespace pelor
