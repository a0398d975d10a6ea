/*
 * Cuts a text into lines in one pass over the widths of its characters, with libunibreak telling
 * where words may be parted. Each call of `next` goes on where the last line ended, and whether
 * that line was wrapped decides the indent of the new one. Tab widths are written into the
 * caller's array on the way, so they are complete only once every line has been taken.
 */
#include "engine/display/text/layout/LineBreaker.h"

#include <cmath>
#include <numeric>
#include <vector>

#include <linebreak.h>

namespace pelor {
namespace {

/// Rounding must not wrap a text that is given exactly its measured width.
constexpr double widthTolerance = 0.01;

bool isBlank(char32_t character) {
  return character == U' ' || character == U'\u3000';
}

std::string findOpportunities(std::u32string_view text) {
  [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
  const std::vector<utf32_t> characters(text.begin(), text.end());
  std::string opportunities(text.size(), LINEBREAK_NOBREAK);
  if (!text.empty()) {
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, opportunities.data());
  }
  return opportunities;
}

}  // namespace

LineBreaker::LineBreaker(std::u32string_view text, std::span<double> advances,
                         const LayoutOptions& options, double tabWidth)
    : text_(text), advances_(advances), options_(options), tabWidth_(tabWidth) {
  // Keeps `next` from reading a width that is not there.
  if (!options_.width) options_.wrap = TextWrap::None;
  if (options_.wrap == TextWrap::Words) opportunities_ = findOpportunities(text);
}

LineBreaker::Line LineBreaker::next() {
  Line line{.begin = position_, .indent = wasWrapped_ ? options_.hangingIndent : 0};
  std::size_t lastOpportunity = line.begin;

  for (std::size_t i = line.begin; i < text_.size(); ++i) {
    if (text_[i] == U'\n') {
      line.end = position_ = i + 1;
      wasWrapped_ = false;
      return line;
    }
    // Counted from the line's start without its indent. With a tab width of 24, a tab at 30 gets
    // 18, and one at 24 gets the full 24, so a tab is never without width.
    if (text_[i] == U'\t') advances_[i] = tabWidth_ - std::fmod(line.width, tabWidth_);

    // A line takes at least one character; blanks and marks without width never start one.
    if (options_.wrap != TextWrap::None && i > line.begin && advances_[i] > 0 &&
        !isBlank(text_[i])) {
      if (mayBreakBefore(i)) lastOpportunity = i;
      if (line.indent + line.width + advances_[i] > *options_.width + widthTolerance) {
        // If the "r" of "hello world" overflows, the line ends before the "w", and the next call
        // reads "wo" again. Without an opportunity in the line, the cut falls before the character
        // that did not fit.
        return wrapAt(line, lastOpportunity > line.begin ? lastOpportunity : i);
      }
    }
    line.width += advances_[i];
  }
  line.end = text_.size();
  // Reached only when the text runs out. A final line break returns above with `hasMore_` still
  // set, which gives the empty last line.
  hasMore_ = false;
  return line;
}

bool LineBreaker::mayBreakBefore(std::size_t position) const {
  if (options_.wrap == TextWrap::Characters) return true;
  // The library marks the character after which a break may come, hence the one before `position`,
  // which must not be 0.
  return opportunities_[position - 1] == LINEBREAK_ALLOWBREAK;
}

LineBreaker::Line LineBreaker::wrapAt(Line line, std::size_t end) {
  line.end = position_ = end;
  wasWrapped_ = true;

  while (end > line.begin && isBlank(text_[end - 1])) --end;
  // Added up anew, since `line.width` may include characters beyond the cut and the blanks just
  // dropped.
  const auto visible = advances_.subspan(line.begin, end - line.begin);
  line.width = std::accumulate(visible.begin(), visible.end(), 0.0);
  return line;
}

}  // namespace pelor
