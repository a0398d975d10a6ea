/*
 * Looks names up from the innermost scope outwards and replaces the `$` forms in a text with
 * evaluated results. A result is appended and not scanned again, so a `$` in a value stays as it
 * is.
 */
#include "tools/content/source/Scope.h"

#include "tools/content/source/Expression.h"

namespace pelor::content {

const std::string* Scope::find(const std::string& name) const {
  if (const auto found = values_.find(name); found != values_.end()) return &found->second;
  return outer_ ? outer_->find(name) : nullptr;
}

std::string Scope::substitute(std::string_view text, const Location& where) const {
  std::string result;
  for (size_t sign; (sign = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, sign);
    text.remove_prefix(sign + 1);
    if (text.starts_with('{')) {
      // The first brace closes the expression, so none can occur inside it.
      const size_t end = text.find('}');
      if (end == std::string_view::npos) throw SourceError(where, "'${' lacks its '}'");
      result += evaluate(text.substr(1, end - 1), *this, where);
      text.remove_prefix(end + 1);
    } else if (const size_t length = nameLength(text)) {
      result += evaluate(text.substr(0, length), *this, where);
      text.remove_prefix(length);
    } else {
      // Both "$$" and a `$` that no name or brace follows give one `$`.
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
    }
  }
  return result += text;
}

bool isTrue(std::string_view condition) {
  return !condition.empty() && condition != "0";
}

}  // namespace pelor::content
