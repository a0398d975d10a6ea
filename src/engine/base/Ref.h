#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/base/Hold.h"
#include "engine/base/Object.h"

namespace pelor {

template <class T>
class Weak;

namespace detail {

/// `refType` is the type of the `Ref`, since its target may be incomplete.
[[noreturn]] void throwEmptyRef(const std::type_info& refType);

}  // namespace detail

/// Shared ownership of an `Object`, compared by identity. Dereferencing an empty one throws
/// `Error`.
///
/// T may be incomplete wherever the `Ref` is only stored or passed on. It may also be a plain
/// interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  /// Shares an object that already lives in a `Ref`, usually `this`.
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer_(object), hold_(object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer_(other.pointer_), hold_(other.hold_) {}

  Ref(const Ref&) = default;
  Ref(Ref&& other) noexcept
      : pointer_(std::exchange(other.pointer_, nullptr)), hold_(std::move(other.hold_)) {}

  /// The old object is released last, so its destructor sees the new value.
  Ref& operator=(Ref other) noexcept {
    pointer_ = other.pointer_;
    hold_ = std::move(other.hold_);
    return *this;
  }

  T* operator->() const {
    if (!pointer_) detail::throwEmptyRef(typeid(Ref));
    return pointer_;
  }
  T& operator*() const { return *operator->(); }

  /// Null when empty.
  T* get() const { return pointer_; }
  /// The target as an `Object`, also where T is incomplete or an interface. Null when empty.
  Object* object() const { return hold_.get(); }

  explicit operator bool() const { return pointer_ != nullptr; }
  void reset() { *this = nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object() == other.object();
  }
  bool operator==(const Object* other) const { return object() == other; }

 private:
  template <class>
  friend class Ref;
  friend class Weak<T>;
  friend struct detail::Maker;

  Ref(T* pointer, detail::StrongHold hold) : pointer_(pointer), hold_(std::move(hold)) {}

  T* pointer_ = nullptr;
  detail::StrongHold hold_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A handle that does not keep its object: for back pointers, caches and "the current toast".
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}

  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Weak(U* object) : pointer_(object), hold_(object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Weak(const Ref<U>& ref) : pointer_(ref.get()), hold_(ref.object()) {}

  /// Empty once the object's memory has gone. An object that is only disposed is still returned.
  Ref<T> lock() const {
    return hold_.get() ? Ref<T>(pointer_, detail::StrongHold(hold_.get())) : Ref<T>();
  }

  bool expired() const { return hold_.get() == nullptr; }
  void reset() { *this = nullptr; }

 private:
  T* pointer_ = nullptr;
  detail::WeakHold hold_;
};

namespace detail {

struct Maker {
  template <class T>
  static Ref<T> adopt(T* created) {
    Ref<T> ref(created, StrongHold::adopt(created));
    ref.object()->onCreate();
    return ref;
  }

  template <class T>
  static Ref<T> cast(const Object* object) {
    auto* target = dynamic_cast<T*>(const_cast<Object*>(object));
    return target ? Ref<T>(target, StrongHold(object)) : Ref<T>();
  }
};

}  // namespace detail

/// Constructs a T, then runs its `onCreate`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return detail::Maker::adopt(new T(std::forward<Args>(args)...));
}

/// The object as a T, or an empty `Ref` if it is absent or something else.
template <class T>
Ref<T> refCast(const Object* object) {
  return detail::Maker::cast<T>(object);
}

template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  return refCast<T>(ref.object());
}

/// Empties `ref`, then disposes the object that it held, if any.
template <class T>
void disposeAndReset(Ref<T>& ref) {
  if (const Ref<T> held = std::move(ref)) held.object()->dispose();
}

}  // namespace pelor

template <class T>
struct std::hash<pelor::Ref<T>> {
  std::size_t operator()(const pelor::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.object());
  }
};
