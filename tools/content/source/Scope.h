#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/content/source/SourceError.h"

namespace pelor::content {

/// Named values that source text refers to as `$name` or uses in `${expression}`.
class Scope {
 public:
  /// A name that this scope lacks is looked up in `outer`, which must outlive it.
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  /// Null when no scope has the name.
  const std::string* find(const std::string& name) const;

  /// Replaces `$name`, `${expression}` and `$$`. Throws a SourceError at `where`.
  std::string substitute(std::string_view text, const Location& where) const;

 private:
  const Scope* outer_;
  std::map<std::string, std::string> values_;
};

/// Whether a condition holds: it does unless its text is empty or "0".
bool isTrue(std::string_view condition);

}  // namespace pelor::content
