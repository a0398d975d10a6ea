#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelor {

/// A plain value: null, a truth value, a number, a text, or an array or object of such values.
///
/// It holds what comes from outside (web replies, stored objects), so reading is forgiving:
/// whatever is missing reads as null, and the `to…` conversions never fail.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::map<std::string, Json, std::less<>>;

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::same_as<bool> Bool>
  Json(Bool value) : value_(value) {}
  template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
  Json(Number value) : value_(static_cast<double>(value)) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}

  static Json array(Array items = {});
  static Json object(Members members = {});

  /// Gives nothing for text that is not JSON or is nested absurdly deep.
  static std::optional<Json> parse(std::string_view text);

  /// Compact JSON text. Whole numbers have no fraction; NaN and infinity are written as null.
  std::string dump() const;

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  /// False for null, false, 0, NaN and the empty text.
  bool toBool() const;
  /// A text that spells a number counts as that number and true as 1; all else is 0.
  double toNumber() const;
  /// `toNumber()`, cut toward zero and wrapped.
  std::int32_t toInt() const;
  /// A text as it is, null as the empty text, anything else as JSON text.
  std::string toString() const;

  /// Empty unless this is an array.
  const Array& items() const;
  /// Empty unless this is an object.
  const Members& members() const;
  /// The number of items or members.
  std::size_t size() const;
  bool contains(std::string_view key) const;

  /// The item or member, or null when there is none.
  const Json& operator[](std::size_t index) const;
  const Json& operator[](std::string_view key) const;

  /// The member to write to, added as null when missing. A value that is not an object becomes an
  /// empty one first, so `data.member("a").member("b") = 1` always works.
  Json& member(std::string_view key);
  void erase(std::string_view key);
  /// Appends an item. A value that is not an array becomes an empty one first.
  void push(Json item);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Members> value_;
};

}  // namespace pelor
