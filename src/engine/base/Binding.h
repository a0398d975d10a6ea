/*
 * Ties a callable to an owner object and counts the references to that tie. Binding holds the
 * owner weakly, and strongly too when asked, while copies of a SharedBinding share one Binding and
 * the last of them deletes it. methodId gives method pointers an identity that isSameAs compares,
 * and callWithLeading lets a function take fewer arguments than it is offered.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Hold.h"

// The part of a `Callback` that does not depend on its signature.

namespace pelor::detail {

enum class Strength { Weak, Strong };

/// The bytes of a pointer to a member function; all zero for any other callable.
using MethodId = std::array<std::uintptr_t, 2>;

template <class Function>
MethodId methodId(const Function& function) {
  // Zeroed first, so that bytes a smaller pointer leaves unwritten still compare equal.
  MethodId id{};
  if constexpr (std::is_member_function_pointer_v<Function>) {
    static_assert(sizeof function <= sizeof id);
    std::memcpy(id.data(), &function, sizeof function);
  }
  return id;
}

/// Calls `function` with as many of the leading arguments as it takes.
template <class Function, class... Args>
decltype(auto) callWithLeading(Function& function, Args&&... args) {
  // The full list is tried first, then one argument fewer each time: offered an int and a string,
  // a function of one int is reached on the second try.
  if constexpr (std::is_invocable_v<Function&, Args&&...>) {
    return std::invoke(function, std::forward<Args>(args)...);
  } else if constexpr (sizeof...(Args) > 0) {
    using All = std::tuple<Args&&...>;
    // The tuple holds references, so dropping an argument copies and moves nothing.
    All all(std::forward<Args>(args)...);
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
      return callWithLeading(function,
                             std::forward<std::tuple_element_t<I, All>>(std::get<I>(all))...);
    }(std::make_index_sequence<sizeof...(Args) - 1>());
  } else {
    static_assert(sizeof...(Args) > 0, "the function does not fit the callback's arguments");
  }
}

class Binding {
 public:
  /// Throws `Error` without an owner.
  Binding(const Object* owner, MethodId method, Strength strength);
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  virtual ~Binding();

  Object* owner() const { return owner_.get(); }
  bool isLive() const {
    const Object* object = owner();
    // Disposing the owner ends a weak binding, but not a strong one.
    return object && (!object->isDisposed() || keptOwner_.get());
  }

 private:
  friend class SharedBinding;

  WeakHold owner_;
  StrongHold keptOwner_;
  MethodId method_;
  // Starts at 1 for the SharedBinding that adopts it, which adds none. A plain integer, so copies
  // must not be made or dropped on two threads at once.
  std::uint32_t references_ = 1;
};

class SharedBinding {
 public:
  SharedBinding() = default;
  explicit SharedBinding(Binding* created) : binding_(created) {}
  SharedBinding(const SharedBinding& other) : binding_(other.binding_) {
    if (binding_) ++binding_->references_;
  }
  SharedBinding(SharedBinding&& other) noexcept
      : binding_(std::exchange(other.binding_, nullptr)) {}
  SharedBinding& operator=(SharedBinding other) noexcept {
    std::swap(binding_, other.binding_);
    return *this;
  }
  ~SharedBinding() {
    if (binding_ && --binding_->references_ == 0) destroy(binding_);
  }

  Binding* get() const { return binding_; }
  Binding* operator->() const { return binding_; }
  bool isSameAs(const SharedBinding& other) const;

 private:
  static void destroy(Binding* binding);

  Binding* binding_ = nullptr;
};

}  // namespace pelor::detail
