/*
 * Splits the rest of a statement into plain words and options, then hands them out on request.
 * Taking something removes it, so whatever remains when `finish` is called was not understood by
 * the caller. `finish` therefore belongs after the last request.
 */
#include "tools/content/source/Arguments.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {

Arguments::Arguments(const Statement& statement)
    : where_(statement.where), keyword_(statement.keyword()) {
  for (std::string& word : splitWords(statement.rest())) {
    // The first sign divides the word, so a value may contain more: "a=b=c" is the option "a" with
    // the value "b=c".
    const size_t sign = word.find('=');
    if (sign == std::string::npos) {
      words_.push_back(std::move(word));
      continue;
    }
    const std::string name = word.substr(0, sign);
    // `option` removes the earlier value, which doesn't matter because a hit ends in an exception.
    if (option(name)) fail(fmt::format("'{}' is given twice", name));
    options_.emplace_back(name, word.substr(sign + 1));
  }
}

std::string Arguments::word(std::string_view what) {
  if (auto next = optionalWord()) return *next;
  fail(fmt::format("'{}' needs {}", keyword_, what));
}

double Arguments::number(std::string_view what) {
  return parseNumber(word(what), where_);
}

int Arguments::integer(std::string_view what) {
  return parseInteger(word(what), where_);
}

std::optional<std::string> Arguments::optionalWord() {
  if (words_.empty()) return std::nullopt;
  std::string next = std::move(words_.front());
  words_.pop_front();
  return next;
}

// Removes every occurrence. Ask for flags before optional words, or `optionalWord` may take the
// flag as its value.
bool Arguments::flag(std::string_view name) {
  return std::erase(words_, name) > 0;
}

std::optional<std::string> Arguments::option(std::string_view name) {
  const auto found = std::ranges::find(options_, name, &Options::value_type::first);
  if (found == options_.end()) return std::nullopt;
  std::string value = std::move(found->second);
  options_.erase(found);
  return value;
}

std::string Arguments::requiredOption(std::string_view name) {
  if (auto value = option(name)) return *value;
  fail(fmt::format("'{}' needs {}=", keyword_, name));
}

double Arguments::numberOption(std::string_view name, double fallback) {
  const auto value = option(name);
  return value ? parseNumber(*value, where_) : fallback;
}

void Arguments::finish() const {
  if (!words_.empty()) fail(fmt::format("unexpected '{}'", words_.front()));
  if (!options_.empty()) fail(fmt::format("unknown option '{}'", options_.front().first));
}

void Arguments::fail(const std::string& problem) const {
  throw SourceError(where_, problem);
}

}  // namespace pelor::content
