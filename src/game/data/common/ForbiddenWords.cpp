/*
 * Holds the one word filter that all callers share. Until parseFile has run, replace copies its
 * text unchanged.
 */
#include "game/data/common/ForbiddenWords.h"

#include <optional>

#include "engine/base/Strings.h"
#include "game/data/common/WordFilter.h"

namespace pelor::Common {
namespace {

constexpr std::string_view byteOrderMark = "\uFEFF";
constexpr std::string_view ideographicSpace = "\u3000";

std::optional<WordFilter> forbidden;

}  // namespace

void parseFile(std::string_view text) {
  // Left in place, the mark would become part of the first word.
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  forbidden.emplace(split(text, "\r\n"));
}

const WordFilter* Rexp() {
  return forbidden ? &*forbidden : nullptr;
}

void forgetForbiddenWords() {
  // Ends the filter's life, so a pointer from Rexp must not be used after this.
  forbidden.reset();
}

std::string replace(std::string_view text, std::string_view mask) {
  return forbidden ? forbidden->replace(text, mask) : std::string(text);
}

bool checkName(std::string_view name) {
  // The ideographic space is several bytes in UTF-8, so it needs a search as a whole;
  // find_first_of would match any one of its bytes.
  return name.find_first_of("${}?|><\n\t ") != std::string_view::npos ||
         name.find(ideographicSpace) != std::string_view::npos;
}

}  // namespace pelor::Common
