#include "game/data/common/Substitute.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "game/data/Environment.h"
#include "game/data/SheetRegistry.h"

namespace pelor::Common {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

/// A text that stops growing at `maxSubstitutedBytes`. The piece that would pass the limit is cut
/// between two characters, and nothing is added after it.
class CappedText {
 public:
  void append(std::string_view piece) {
    if (isFull_) return;
    const std::size_t room = maxSubstitutedBytes - text_.size();
    if (piece.size() > room) {
      std::size_t end = room;
      for (int i = 0; i < 3 && end > 0 && isContinuation(piece[end]); ++i) --end;
      piece = piece.substr(0, end);
      isFull_ = true;
    }
    text_ += piece;
  }

  bool isFull() const { return isFull_; }
  std::string take() && { return std::move(text_); }

 private:
  static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  std::string text_;
  bool isFull_ = false;
};

std::string capped(std::string_view text) {
  CappedText result;
  result.append(text);
  return std::move(result).take();
}

struct Expansion {
  std::string text;
  bool isCell = false;
};

/// What the sheet reference `inner`, given without its braces, stands for: its cell, or `inner`
/// when it names no cell. Nothing when it names no sheet, and so is no sheet reference.
std::optional<Expansion> expandReference(std::string_view inner) {
  const std::vector<std::string> parts = split(inner, "|");
  if (!SheetRegistry::contains(parts.front())) return std::nullopt;
  if (parts.size() >= 3) {
    if (const auto row = SheetRegistry::findByPK(parts[0], parts[1])) {
      if (auto cell = SheetRegistry::columnText(*row, parts[2])) {
        return Expansion{std::move(*cell), true};
      }
    }
  }
  return Expansion{std::string(inner)};
}

/// Resolves the sheet references of `text`. With `isPushed`, everything but the cells is quoted.
std::string expandReferences(std::string_view text, bool isPushed) {
  CappedText result;
  const auto append = [&](std::string_view piece, bool isCell) {
    if (isPushed && !isCell) {
      result.append(quoteMarkup(piece));
    } else {
      result.append(piece);
    }
  };
  while (!result.isFull()) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (close == nowhere) {
      append(text, false);
      break;
    }
    append(text.substr(0, open), false);
    const std::string_view token = text.substr(open, close + 1 - open);
    if (const auto expanded = expandReference(token.substr(1, token.size() - 2))) {
      append(expanded->text, expanded->isCell);
    } else {
      append(token, false);
    }
    text.remove_prefix(close + 1);
  }
  return std::move(result).take();
}

/// The index of the placeholder with which `text` begins, such as 12 for "{12}", and its length.
std::optional<std::pair<std::size_t, std::size_t>> placeholderAt(std::string_view text) {
  constexpr std::size_t maxDigits = 9;
  const std::string_view head = text.substr(0, maxDigits + 2);
  const std::size_t close = head.find_first_not_of("0123456789", 1);
  if (close == nowhere || head[close] != '}' || close == 1) return std::nullopt;
  // Only the shortest form names an argument: "{01}" is no placeholder.
  if (close > 2 && head[1] == '0') return std::nullopt;

  std::size_t index = 0;
  for (const char digit : head.substr(1, close - 1)) index = index * 10 + (digit - '0');
  return std::pair{index, close + 1};
}

/// Puts `values[i]` in place of each {i} of `format`, in one pass from left to right.
std::string fill(std::string_view format, const std::vector<std::string>& values) {
  CappedText text;
  std::size_t copied = 0;
  std::size_t open = format.find('{');
  while (open != nowhere && !text.isFull()) {
    const auto placeholder = placeholderAt(format.substr(open));
    if (!placeholder || placeholder->first >= values.size()) {
      open = format.find('{', open + 1);
      continue;
    }
    text.append(format.substr(copied, open - copied));
    text.append(values[placeholder->first]);
    copied = open + placeholder->second;
    open = format.find('{', copied);
  }
  text.append(format.substr(copied));
  return std::move(text).take();
}

/// The place of the client's language among a text's translations.
std::size_t changeIndex() {
  constexpr std::array<std::string_view, 4> order = {"fr", "de", "en", "ru"};
  const auto found = std::ranges::find(order, Environment::current().channelId());
  return found == order.end() ? 0 : found - order.begin();
}

std::string fillExpanded(std::string_view format, const std::vector<std::string>& arguments,
                         bool isPushed) {
  std::vector<std::string> values;
  values.reserve(arguments.size());
  for (const std::string& argument : arguments) {
    values.push_back(expandReferences(argument, isPushed));
  }
  return fill(format, values);
}

}  // namespace

std::string getStringValue(std::string_view text) {
  return expandReferences(text, false);
}

std::string Substitute(std::string_view format, const std::vector<std::string>& arguments) {
  return fillExpanded(format, arguments, false);
}

std::string substitutePushed(std::string_view format, const std::vector<std::string>& arguments) {
  return fillExpanded(format, arguments, true);
}

std::string replaceString(std::string_view text) {
  const std::vector<std::string> translations = split(text, "|world|");
  if (translations.size() > 1) {
    const std::size_t index = changeIndex();
    return index < translations.size() ? capped(translations[index]) : std::string();
  }
  const std::vector<std::string> parts = split(text, "|f|");
  const std::vector<std::string> arguments(parts.begin() + 1, parts.end());
  return Substitute(getStringValue(parts.front()), arguments);
}

}  // namespace pelor::Common
