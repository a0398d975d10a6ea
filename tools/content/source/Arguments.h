#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/content/source/Outline.h"

namespace pelor::content {

/// What follows a statement's keyword: plain words in order, and `name=value` options. Each is
/// taken once, and `finish` refuses what is left. Every failure is a SourceError at the statement.
class Arguments {
 public:
  using Options = std::vector<std::pair<std::string, std::string>>;

  explicit Arguments(const Statement& statement);

  const std::string& keyword() const { return keyword_; }
  const Location& where() const { return where_; }

  /// The next plain word; `what` names it in the error when there is none.
  std::string word(std::string_view what);
  double number(std::string_view what);
  int integer(std::string_view what);
  std::optional<std::string> optionalWord();
  /// Takes this plain word wherever it stands.
  bool flag(std::string_view name);

  std::optional<std::string> option(std::string_view name);
  std::string requiredOption(std::string_view name);
  double numberOption(std::string_view name, double fallback);
  Options takeOptions() { return std::exchange(options_, {}); }

  void finish() const;
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  Location where_;
  std::string keyword_;
  std::deque<std::string> words_;
  Options options_;
};

}  // namespace pelor::content
