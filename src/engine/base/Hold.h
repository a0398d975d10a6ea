#pragma once

#include <utility>

#include "engine/base/Object.h"

// The untyped halves of `Ref` and `Weak`. They do all the counting, which is why a `Ref<T>` can be
// copied and destroyed where T is only declared.

namespace pelor::detail {

class StrongHold {
 public:
  StrongHold() = default;
  explicit StrongHold(const Object* object) : object_(const_cast<Object*>(object)) {
    if (object_) ++object_->references_;
  }
  StrongHold(const StrongHold& other) : StrongHold(other.object_) {}
  StrongHold(StrongHold&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  StrongHold& operator=(StrongHold other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~StrongHold() {
    if (object_ && --object_->references_ == 0) object_->destroy();
  }

  /// Takes over the reference that a new object starts with.
  static StrongHold adopt(Object* object) {
    StrongHold hold;
    hold.object_ = object;
    return hold;
  }

  Object* get() const { return object_; }

 private:
  Object* object_ = nullptr;
};

class WeakHold {
 public:
  WeakHold() = default;
  explicit WeakHold(const Object* object);
  WeakHold(const WeakHold& other) : link_(other.link_) {
    if (link_) ++link_->holders;
  }
  WeakHold(WeakHold&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
  WeakHold& operator=(WeakHold other) noexcept {
    std::swap(link_, other.link_);
    return *this;
  }
  ~WeakHold();

  /// Null once the object's memory has gone.
  Object* get() const { return link_ ? link_->object : nullptr; }

 private:
  WeakLink* link_ = nullptr;
};

}  // namespace pelor::detail
