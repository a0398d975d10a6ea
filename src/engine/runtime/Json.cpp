#include "engine/runtime/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace pelor {

namespace {

using Document = nlohmann::json;

constexpr int maxDepth = 64;
constexpr double largestExactInteger = 9007199254740992.0;

const Json& null() {
  static const Json value;
  return value;
}

/// Takes the document apart as it goes, so that little more than the value is held at the end.
Json fromDocument(Document& document, int depth) {
  if (depth > maxDepth) throw Error("JSON is nested too deep");
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_number()) return document.get<double>();
  if (document.is_string()) return std::move(document.get_ref<std::string&>());
  if (document.is_null()) return {};

  // Each container is emptied by hand: the library's own destructor would first move its items
  // into a copy of the same size, on top of the document and the value.
  if (document.is_array()) {
    auto& items = document.get_ref<Document::array_t&>();
    // Made to measure: growing by doubling took half as much again at its last step.
    Json::Array values;
    values.reserve(items.size());
    for (Document& item : items) values.push_back(fromDocument(item, depth + 1));
    Document::array_t().swap(items);
    return Json::array(std::move(values));
  }
  auto& members = document.get_ref<Document::object_t&>();
  Json value = Json::object();
  for (auto& [key, member] : members) value.member(key) = fromDocument(member, depth + 1);
  Document::object_t().swap(members);
  return value;
}

/// Whether no bracket of `text` opens more than `depth` levels below the outermost one. Brackets
/// inside strings don't count; a text that closes more than it opened is refused, as no JSON does.
/// One pass, however long the text.
bool isNestedWithin(std::string_view text, int depth) {
  int open = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++open > depth + 1) return false;
    } else if ((c == ']' || c == '}') && --open < 0) {
      return false;
    }
  }
  return true;
}

Document numberDocument(double number) {
  const bool isWhole = std::abs(number) <= largestExactInteger && number == std::trunc(number);
  return isWhole ? Document(static_cast<std::int64_t>(number)) : Document(number);
}

Document toDocument(const Json& value) {
  if (value.isBool()) return value.toBool();
  if (value.isNumber()) return numberDocument(value.toNumber());
  if (value.isString()) return value.toString();
  if (value.isNull()) return nullptr;

  Document document = value.isArray() ? Document::array() : Document::object();
  for (const Json& item : value.items()) document.push_back(toDocument(item));
  for (const auto& [key, member] : value.members()) document[key] = toDocument(member);
  return document;
}

}  // namespace

Json Json::array(Array items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::object(Members members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

std::optional<Json> Json::parse(std::string_view text) {
  // Counted before parsing, so that a text of brackets alone never becomes a document.
  if (!isNestedWithin(text, maxDepth)) return std::nullopt;
  try {
    Document document = Document::parse(text);
    return fromDocument(document, 0);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Json::dump() const {
  return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::isNull() const {
  return std::holds_alternative<std::monostate>(value_);
}

bool Json::isBool() const {
  return std::holds_alternative<bool>(value_);
}

bool Json::isNumber() const {
  return std::holds_alternative<double>(value_);
}

bool Json::isString() const {
  return std::holds_alternative<std::string>(value_);
}

bool Json::isArray() const {
  return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
  return std::holds_alternative<Members>(value_);
}

bool Json::toBool() const {
  if (const auto* truth = std::get_if<bool>(&value_)) return *truth;
  if (const auto* number = std::get_if<double>(&value_)) return std::abs(*number) > 0;
  if (const auto* text = std::get_if<std::string>(&value_)) return !text->empty();
  return !isNull();
}

double Json::toNumber() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* truth = std::get_if<bool>(&value_)) return *truth ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    const double number = parseNumber(*text);
    return std::isnan(number) ? 0 : number;
  }
  return 0;
}

std::int32_t Json::toInt() const {
  return toInt32(toNumber());
}

std::string Json::toString() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  return isNull() ? "" : dump();
}

const Json::Array& Json::items() const {
  static const Array none;
  return isArray() ? std::get<Array>(value_) : none;
}

const Json::Members& Json::members() const {
  static const Members none;
  return isObject() ? std::get<Members>(value_) : none;
}

std::size_t Json::size() const {
  return isArray() ? items().size() : members().size();
}

bool Json::contains(std::string_view key) const {
  return members().contains(key);
}

const Json& Json::operator[](std::size_t index) const {
  return index < items().size() ? items()[index] : null();
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = members().find(key);
  return found != members().end() ? found->second : null();
}

Json& Json::member(std::string_view key) {
  if (!isObject()) value_ = Members();
  return std::get<Members>(value_)[std::string(key)];
}

void Json::erase(std::string_view key) {
  if (isObject()) std::get<Members>(value_).erase(std::string(key));
}

void Json::push(Json item) {
  if (!isArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  return value_ == other.value_;
}

}  // namespace pelor
