#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/text/TextFormat.h"

namespace pelor {

/// Characters with their formats and links: what markup turns into, and what a layout is made from.
/// Positions count code points, and every line break is one "\n".
class StyledText {
 public:
  /// The characters from `begin` up to `end` share a format.
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextFormat format;
  };

  struct Link {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string target;
  };

  StyledText() = default;
  StyledText(std::string_view text, const TextFormat& format) { append(text, format); }

  /// Adds plain UTF-8 text; "\r\n" and "\r" become "\n".
  void append(std::string_view text, const TextFormat& format);
  void append(char32_t character, const TextFormat& format);

  /// Turns the characters from `begin` to the present end into a link.
  void addLink(std::size_t begin, std::string target);

  const std::u32string& characters() const { return characters_; }
  std::size_t size() const { return characters_.size(); }
  /// In order, without gaps, none of them empty.
  const std::vector<Run>& runs() const { return runs_; }
  const std::vector<Link>& links() const { return links_; }

 private:
  void coverNewCharacters(const TextFormat& format);

  std::u32string characters_;
  std::vector<Run> runs_;
  std::vector<Link> links_;
};

}  // namespace pelor
