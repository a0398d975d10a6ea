#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelor {

/// Finds any of many words and regular expressions in a text, ignoring case in every alphabet.
class WordFilter {
 public:
  /// Each line is a pattern in the ECMAScript grammar. One that is invalid is traced and skipped.
  explicit WordFilter(const std::vector<std::string>& lines);
  ~WordFilter();

  /// Replaces the matches from left to right. Of two that start together the longer one counts,
  /// and an empty one never does.
  std::string replace(std::string_view text, std::string_view mask) const;

 private:
  class Pattern;

  void add(const std::string& source);
  void addWords(std::string_view initial, std::vector<std::string> endings);

  std::vector<Pattern> patterns_;
};

}  // namespace pelor
