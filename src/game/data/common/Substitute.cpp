#include "game/data/common/Substitute.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "game/data/Environment.h"
#include "game/data/SheetRegistry.h"

namespace pelor::Common {
namespace {

std::optional<std::string> referencedCell(const std::vector<std::string>& parts) {
  if (parts.size() < 3) return std::nullopt;
  const auto row = SheetRegistry::findByPK(parts[0], parts[1]);
  return row ? SheetRegistry::columnText(*row, parts[2]) : std::nullopt;
}

/// `token` includes its braces.
std::string expandToken(std::string_view token) {
  const std::string_view inner = token.substr(1, token.size() - 2);
  const std::vector<std::string> parts = split(inner, "|");
  if (!SheetRegistry::contains(parts.front())) return std::string(token);
  return referencedCell(parts).value_or(std::string(inner));
}

/// The place of the client's language among a text's translations.
std::size_t changeIndex() {
  constexpr std::array<std::string_view, 4> order = {"fr", "de", "en", "ru"};
  const auto found = std::ranges::find(order, Environment::current().channelId());
  return found == order.end() ? 0 : found - order.begin();
}

}  // namespace

std::string getStringValue(std::string_view text) {
  std::string result;
  while (true) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return result.append(text);
    result += text.substr(0, open);
    result += expandToken(text.substr(open, close + 1 - open));
    text.remove_prefix(close + 1);
  }
}

std::string Substitute(std::string_view format, const std::vector<std::string>& arguments) {
  std::string text(format);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    text = replaceAll(text, fmt::format("{{{}}}", i), getStringValue(arguments[i]));
  }
  return text;
}

std::string replaceString(std::string_view text) {
  const std::vector<std::string> translations = split(text, "|world|");
  if (translations.size() > 1) {
    const std::size_t index = changeIndex();
    return index < translations.size() ? translations[index] : std::string();
  }
  const std::vector<std::string> parts = split(text, "|f|");
  const std::vector<std::string> arguments(parts.begin() + 1, parts.end());
  return Substitute(getStringValue(parts.front()), arguments);
}

}  // namespace pelor::Common
