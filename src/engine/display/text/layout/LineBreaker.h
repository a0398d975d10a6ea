#pragma once

#include <span>
#include <string>

#include "engine/display/text/layout/LayoutOptions.h"

namespace pelor {

/// Cuts a text into lines, one after the other. `text` and `advances` must outlive it.
class LineBreaker {
 public:
  struct Line {
    std::size_t begin = 0;
    /// Past the line break or the blanks that end the line.
    std::size_t end = 0;
    double indent = 0;
    /// Of the characters, without the indent and without blanks at which the line was wrapped.
    double width = 0;
  };

  /// `advances` has the width of each character. Those of tabs are filled in as their places
  /// become known: they reach to the next multiple of `tabWidth`.
  LineBreaker(std::u32string_view text, std::span<double> advances, const LayoutOptions& options,
              double tabWidth);

  /// Even an empty text has one line, and a final line break is followed by an empty one.
  bool hasMore() const { return hasMore_; }
  Line next();

 private:
  bool mayBreakBefore(std::size_t position) const;
  Line wrapAt(Line line, std::size_t end);

  std::u32string_view text_;
  std::span<double> advances_;
  LayoutOptions options_;
  double tabWidth_;
  /// For each character, whether a line may end after it; empty unless words are wrapped.
  std::string opportunities_;
  std::size_t position_ = 0;
  bool wasWrapped_ = false;
  bool hasMore_ = true;
};

}  // namespace pelor
