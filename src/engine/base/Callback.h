#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Binding.h"
#include "engine/base/Ref.h"

namespace pelor {

/// What `strongly` returns. It converts to any `Callback` that its function fits.
template <class Owner, class Function>
struct StronglyBound {
  Owner* owner;
  Function function;
};

/// Asks for a strong hold where a weak one is the rule: for the rare call that must outlive its
/// screen.
template <class Owner, class Function>
StronglyBound<Owner, Function> strongly(Owner* owner, Function function) {
  return {owner, std::move(function)};
}

template <class Signature>
class Callback;

/// A function bound with its owner, written `{this, &Screen::method}` or `{this, [this] {...}}`.
///
/// The owner is held weakly, and the call is dropped once it is disposed or gone. The function may
/// leave out trailing arguments. Copies share one binding. It is safe to replace or destroy a
/// callback, or to dispose its owner, from inside the call.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> Owner, class Function>
  Callback(Owner* owner, Function function)
      : Callback(owner, std::move(function), detail::Strength::Weak) {}

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function)
      : Callback(&*owner, std::move(function), detail::Strength::Weak) {}

  template <class Owner, class Function>
  Callback(StronglyBound<Owner, Function> bound)
      : Callback(bound.owner, std::move(bound.function), detail::Strength::Strong) {}

  /// An empty or dropped callback does nothing and returns `Result()`.
  Result operator()(Args... args) const {
    if (!isLive()) return Result();
    const detail::SharedBinding binding = binding_;
    const detail::StrongHold owner(binding->owner());
    return static_cast<Invoker*>(binding.get())->invoke(std::forward<Args>(args)...);
  }

  /// The same call, for a caller that keeps the binding alive until the call returns: it neither
  /// resets nor destroys this callback meanwhile, though it may move it. It spares sharing the
  /// binding for the call's length, which the event dispatch, the hottest call, would pay each
  /// time.
  Result callKept(Args... args) const {
    if (!isLive()) return Result();
    const detail::StrongHold owner(binding_->owner());
    return static_cast<Invoker*>(binding_.get())->invoke(std::forward<Args>(args)...);
  }

  /// Whether a function was bound, even if it has been dropped since.
  explicit operator bool() const { return binding_.get() != nullptr; }
  /// Whether a call would reach the function.
  bool isLive() const { return binding_.get() && binding_->isLive(); }
  /// Null if the callback is empty or its owner is gone.
  Object* owner() const { return binding_.get() ? binding_->owner() : nullptr; }
  void reset() { binding_ = {}; }

  /// Callbacks are equal if they name the same method of the same owner, or are copies of one.
  bool operator==(const Callback& other) const { return binding_.isSameAs(other.binding_); }

 protected:
  template <class Owner, class Function>
  Callback(Owner* owner, Function function, detail::Strength strength)
      : binding_(new Bound<Owner, Function>(owner, std::move(function), strength)) {}

 private:
  struct Invoker : detail::Binding {
    using Binding::Binding;
    virtual Result invoke(Args... args) = 0;
  };

  template <class Owner, class Function>
  struct Bound final : Invoker {
    Bound(Owner* owner, Function boundFunction, detail::Strength strength)
        : Invoker(owner, detail::methodId(boundFunction), strength),
          self(owner),
          function(std::move(boundFunction)) {}

    Result invoke(Args... args) override {
      if constexpr (std::is_member_function_pointer_v<Function>) {
        return static_cast<Result>(
            detail::callWithLeading(function, self, std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(detail::callWithLeading(function, std::forward<Args>(args)...));
      }
    }

    Owner* self;
    Function function;
  };

  detail::SharedBinding binding_;
};

template <class Signature>
class StrongCallback;

/// A callback for replies and dialog answers: it keeps its owner in memory, and still runs after
/// the owner is disposed. Whoever stores one lets go of it once it has run or is cancelled.
template <class Result, class... Args>
class StrongCallback<Result(Args...)> : public Callback<Result(Args...)> {
  using Base = Callback<Result(Args...)>;

 public:
  StrongCallback() = default;
  StrongCallback(std::nullptr_t) {}

  template <std::derived_from<Object> Owner, class Function>
  StrongCallback(Owner* owner, Function function)
      : Base(owner, std::move(function), detail::Strength::Strong) {}

  template <class Owner, class Function>
  StrongCallback(const Ref<Owner>& owner, Function function)
      : Base(&*owner, std::move(function), detail::Strength::Strong) {}
};

}  // namespace pelor
