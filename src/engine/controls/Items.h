#pragma once

#include <concepts>
#include <ranges>
#include <vector>

#include "engine/base/Value.h"

// Lists and tab bars keep their items as `Value`s. These helpers give them their types back.

namespace pelor {

namespace detail {

template <class T>
struct ItemHandle {
  using Type = T;
};

template <std::derived_from<Object> T>
struct ItemHandle<T> {
  using Type = Ref<T>;
};

template <class T>
  requires(!std::derived_from<T, Object> && requires { typename T::Handle; })
struct ItemHandle<T> {
  using Type = typename T::Handle;
};

}  // namespace detail

/// How an item of type T is passed around: an `Object` as a `Ref`, a class that names a `Handle` as
/// that, and anything else as itself.
template <class T>
using ItemOf = typename detail::ItemHandle<T>::Type;

/// An absent value gives an empty item. Throws `Error` for a value of another type.
template <class T>
ItemOf<T> itemAs(const Value& value) {
  return value.valueOr(ItemOf<T>{});
}

template <std::ranges::input_range Items>
std::vector<Value> toValues(const Items& items) {
  std::vector<Value> values;
  for (const auto& item : items) values.emplace_back(item);
  return values;
}

}  // namespace pelor
