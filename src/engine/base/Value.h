#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "engine/base/Ref.h"
#include "engine/base/WireInt.h"

namespace pelor {

namespace detail {

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
  using Type = T;
};

template <class T>
concept IsRef = requires { typename RefTarget<T>::Type; };

/// The types that a `Value` keeps as they are: enumerations, vectors and other copyable classes.
template <class T>
concept OtherValue = (std::is_enum_v<T> || std::is_class_v<T>) && !IsRef<T> &&
                     !std::is_convertible_v<T, std::string_view> && !std::same_as<T, WireInt>;

}  // namespace detail

/// The argument of an event or a window: absent, or one value of any copyable type.
///
/// Absent differs from 0, false and "". An empty `Ref` is absent. Objects are read back as a
/// `Ref` to any class or interface that they have; a whole number also reads as a double.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : content_(std::string(text)) {}
  Value(std::string_view text) : content_(std::string(text)) {}
  Value(std::string text) : content_(std::move(text)) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  Value(T number) : content_(std::in_place_type<Stored<T>>, static_cast<Stored<T>>(number)) {}

  /// A number of the server is a whole number like any other.
  Value(WireInt number) : Value(number.value()) {}

  template <class T>
  Value(const Ref<T>& ref) : Value(ref.object()) {}

  template <std::derived_from<Object> T>
  Value(T* object) {
    if (object) content_.emplace<Ref<Object>>(object);
  }

  template <class T>
    requires(!std::same_as<T, Value> && detail::OtherValue<T>)
  Value(const T& other) : content_(std::in_place_type<std::any>, other) {}

  template <class T>
  Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

  bool isAbsent() const { return std::holds_alternative<std::monostate>(content_); }

  template <class T>
  bool is() const {
    return tryAs<T>().has_value();
  }

  /// Throws `Error` if the value is absent or of another type.
  template <class T>
  T as() const {
    if (auto value = tryAs<T>()) return *std::move(value);
    throwMismatch(typeid(T));
  }

  /// `fallback` if the value is absent. Throws `Error` if it is of another type.
  template <class T>
  T valueOr(T fallback) const {
    return isAbsent() ? fallback : as<T>();
  }

  /// Nothing if the value is absent, of another type, or a whole number that T cannot hold.
  template <class T>
  std::optional<T> tryAs() const {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
      if (const auto* exact = std::get_if<T>(&content_)) return *exact;
    } else if constexpr (std::integral<T>) {
      const auto* whole = std::get_if<std::int64_t>(&content_);
      if (whole && std::in_range<T>(*whole)) return static_cast<T>(*whole);
    } else if constexpr (std::floating_point<T>) {
      if (const auto* real = std::get_if<double>(&content_)) return static_cast<T>(*real);
      if (const auto* whole = std::get_if<std::int64_t>(&content_)) return static_cast<T>(*whole);
    } else if constexpr (detail::IsRef<T>) {
      if (auto ref = refCast<typename detail::RefTarget<T>::Type>(object())) return ref;
    } else {
      if (const auto* other = std::any_cast<T>(std::get_if<std::any>(&content_))) return *other;
    }
    return std::nullopt;
  }

  /// The object held, or null.
  Object* object() const;

 private:
  template <class T>
  using Stored = std::conditional_t<std::same_as<T, bool>, bool,
                                    std::conditional_t<std::integral<T>, std::int64_t, double>>;

  [[noreturn]] void throwMismatch(const std::type_info& wanted) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>, std::any>
      content_;
};

}  // namespace pelor
