/*
 * Runs an action that is named on one line of text: `split` cuts the line into words, the first
 * picks an entry of a single table, and the others go to its callback. The integer and span
 * helpers at the end are for code that has such words in hand. Whatever cannot be taken throws
 * `Error`, and one thrown inside an action comes out again with the action's name and the
 * arguments that it takes.
 */
#include "tools/sandbox/game/Controls.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"

namespace pelor::sandbox {
namespace {

std::int64_t parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: `from_chars` stops without an error at the first
  // character that does not fit, so for "12x" it is only `end` that tells.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw Error("\"{}\" is no integer", text);
  return value;
}

Controls::Arguments split(const std::string& line) {
  Controls::Arguments words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) return words;
    // A quote opens an argument only at a word's start: `a "b c"` gives `a` and `b c`, but `a"b
    // c"` gives `a"b` and `c"`. An empty pair of quotes gives an empty argument.
    if (line[at] == '"') {
      const std::size_t end = line.find('"', at + 1);
      if (end == std::string::npos) throw Error("a quote is left open in \"{}\"", line);
      words.push_back(line.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      const std::size_t end = line.find(' ', at);
      words.push_back(line.substr(at, end - at));
      // After the last word this is `npos`, from which the next search finds nothing, and so the
      // loop ends.
      at = end;
    }
  }
}

}  // namespace

void Controls::add(std::string name, std::string arguments, std::string what, Action action) {
  // `emplace` would silently keep the older entry.
  if (actions_.contains(name)) throw Error("the action {} is there already", name);
  actions_.emplace(std::move(name),
                   Entry{std::move(arguments), std::move(what), std::move(action)});
}

void Controls::act(const std::string& name, const Arguments& arguments) const {
  const CountedApart served;
  const auto found = actions_.find(name);
  if (found == actions_.end()) throw Error("the sandbox has no action \"{}\"", name);
  try {
    found->second.action(arguments);
  } catch (const Error& error) {
    throw Error("{}: {} (it takes: {} {})", name, error.what(), name, found->second.arguments);
  }
}

void Controls::actLine(const std::string& line) const {
  Arguments words = split(line);
  if (words.empty()) throw Error("no action is named");
  const std::string name = std::move(words.front());
  words.erase(words.begin());
  act(name, words);
}

std::string Controls::usage() const {
  std::string lines;
  for (const auto& [name, entry] : actions_)
    lines += fmt::format("{} {}: {}\n", name, entry.arguments, entry.what);
  return lines;
}

int integerArgument(const Controls::Arguments& arguments, std::size_t index) {
  if (index >= arguments.size()) throw Error("argument {} is missing", index + 1);
  const std::int64_t value = parseInteger(arguments[index]);
  if (value < INT32_MIN || value > INT32_MAX) throw Error("{} is too large", arguments[index]);
  return static_cast<int>(value);
}

std::int64_t parseSpan(const std::string& text) {
  constexpr std::pair<char, std::int64_t> units[] = {
      {'s', 1000}, {'m', 60'000}, {'h', 3'600'000}, {'d', 86'400'000}};
  for (const auto& [unit, millis] : units) {
    if (text.empty() || text.back() != unit) continue;
    const std::int64_t count = parseInteger(std::string_view(text).substr(0, text.size() - 1));
    // Dividing the limits tells an overflow before the product is made. "90s" passes and gives 90
    // * 1000 = 90000.
    if (count > INT64_MAX / millis || count < INT64_MIN / millis)
      throw Error("{} is too long", text);
    return count * millis;
  }
  return parseInteger(text);
}

}  // namespace pelor::sandbox
