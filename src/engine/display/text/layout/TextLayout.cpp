/*
 * Turns a styled text into placed glyphs, lines and underlines, and answers questions about points
 * and positions in it. The constructor does all the work in a fixed order, after which the queries
 * only read the results. `lefts_` and `advances_`, with one entry for each character, link the
 * steps: shaping and line breaking fill the advances, placing derives the left edges, and glyphs,
 * underlines, carets and links are all measured from these.
 */
#include "engine/display/text/layout/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/display/text/font/FontLibrary.h"
#include "engine/display/text/layout/LineBreaker.h"

namespace pelor {
namespace {

// Shares of the font size.
constexpr double tabShare = 2;
constexpr double underlineGapShare = 0.1;
constexpr double underlineThicknessShare = 0.07;

// Spare room is negative for a line wider than its room; a centred line then sticks out equally on
// both sides.
double alignedLeft(TextAlign align, double spareRoom) {
  if (align == TextAlign::Center) return spareRoom / 2;
  return align == TextAlign::Right ? spareRoom : 0;
}

/// The index of the run that holds `position`; the last run for the end of the text.
std::size_t runAt(const std::vector<StyledText::Run>& runs, std::size_t position) {
  // Finds the first run that begins after `position` and steps back one. With runs that begin at 0
  // and 5, position 4 gives run 0 and position 5 gives run 1. There must be at least one run.
  const auto after = std::ranges::upper_bound(runs, position, {}, &StyledText::Run::begin);
  return static_cast<std::size_t>(after - runs.begin()) - 1;
}

}  // namespace

/// What is needed only while the layout is being made.
struct TextLayout::Shaping {
  std::vector<ShapedGlyph> glyphs;
  std::vector<LineBreaker::Line> lines;
};

TextLayout::TextLayout(StyledText text, const TextFormat& format, const LayoutOptions& options)
    : text_(std::move(text)), lefts_(text_.size()), advances_(text_.size()) {
  // Each step needs the one before: lines need advances, left edges need the final tab widths and
  // the longest line, and glyphs and underlines need left edges and baselines.
  Shaping shaping = shape();
  breakLines(shaping, format, options);
  placeCharacters(shaping, format.align, options.width.value_or(width_));
  placeGlyphs(shaping);
  placeUnderlines(shaping);
}

TextLayout::Shaping TextLayout::shape() {
  Shaping shaping;
  shaping.glyphs.reserve(text_.size());
  for (const auto& [begin, end, format] : text_.runs()) {
    // All runs append to one list, so this marks where the glyphs of this run start.
    const std::size_t first = shaping.glyphs.size();
    // One font for each run, in the same order, so that an index into the runs is also one into
    // `fonts_`. Holding the fonts here also keeps alive the faces that the glyphs point to.
    fonts_.push_back(FontLibrary::find(format.font, format.bold));
    fonts_.back()->shape(text_.characters(), begin, end, format.size, shaping.glyphs);

    for (ShapedGlyph& glyph : std::span(shaping.glyphs).subspan(first)) {
      // One character may have several glyphs: each is placed against the character's left edge.
      glyph.offsetX += advances_[glyph.character];
      // Added only after the offset was taken: for a character with two glyphs that advance by 8
      // and 3, the second is moved by 8 and the character becomes 11 wide.
      advances_[glyph.character] += glyph.advance;
    }
    for (double& advance : std::span(advances_).subspan(begin, end - begin)) {
      // Characters without width get no spacing, so a line break keeps its empty box and a mark
      // stays with its letter.
      if (advance > 0) advance += format.letterSpacing;
    }
  }
  return shaping;
}

void TextLayout::breakLines(Shaping& shaping, const TextFormat& format,
                            const LayoutOptions& options) {
  // The breaker writes the tab widths straight into `advances_`. The lower limit on the size keeps
  // the tab width above zero, as it is used as a divisor.
  LineBreaker breaker(text_.characters(), advances_, options,
                      tabShare * std::max(format.size, 1.0));
  double top = 0;
  while (breaker.hasMore()) {
    const LineBreaker::Line& line = shaping.lines.emplace_back(breaker.next());
    const auto [ascent, descent] = extentOf(line.begin, line.end, format);
    lines_.push_back({.begin = line.begin,
                      .end = line.end,
                      .top = top,
                      .baseline = top + ascent,
                      .bottom = top + ascent + descent});
    // Leading moves only the next line and is not part of `bottom`. A strongly negative one may
    // make lines overlap, but never puts a line above the one before it.
    top += std::max(0.0, ascent + descent + format.leading);
    width_ = std::max(width_, line.indent + line.width);
  }
}

LineExtent TextLayout::extentOf(std::size_t begin, std::size_t end,
                                const TextFormat& format) const {
  const auto& runs = text_.runs();
  // Without runs there is no entry in `fonts_` either, so the height comes from the layout's own
  // format.
  if (runs.empty()) return FontLibrary::find(format.font, format.bold)->lineExtent(format.size);

  LineExtent extent;
  std::size_t run = runAt(runs, begin);
  // Goes through at least one run, so that the empty line after a final line break is as high as
  // the last run.
  do {
    const auto [ascent, descent] = fonts_[run]->lineExtent(runs[run].format.size);
    extent = {std::max(extent.ascent, ascent), std::max(extent.descent, descent)};
  } while (++run < runs.size() && runs[run].begin < end);
  return extent;
}

void TextLayout::placeCharacters(const Shaping& shaping, TextAlign align, double room) {
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    const LineBreaker::Line& line = shaping.lines[index];
    double x = line.indent + alignedLeft(align, room - line.indent - line.width);
    lines_[index].left = x;
    // This includes the blanks at which the line was wrapped. They are not in `line.width`, so in
    // a line aligned to the right they lie beyond the edge.
    for (std::size_t i = line.begin; i < line.end; ++i) {
      lefts_[i] = x;
      x += advances_[i];
    }
  }
}

void TextLayout::placeGlyphs(const Shaping& shaping) {
  glyphs_.reserve(shaping.glyphs.size());
  for (const ShapedGlyph& glyph : shaping.glyphs) {
    glyphs_.push_back({.face = glyph.face,
                       .id = glyph.id,
                       .run = runAt(text_.runs(), glyph.character),
                       .x = lefts_[glyph.character] + glyph.offsetX,
                       .y = lines_[lineOf(glyph.character)].baseline + glyph.offsetY});
  }
}

void TextLayout::placeUnderlines(const Shaping& shaping) {
  for (const auto& [begin, end, format] : text_.runs()) {
    if (!format.underline) continue;
    // One rectangle for each line that the run touches. The run must hold at least one character,
    // because of `end - 1`.
    for (std::size_t index = lineOf(begin); index <= lineOf(end - 1); ++index) {
      const Line& line = lines_[index];
      const std::size_t last = std::min(end, line.end) - 1;
      const double left = lefts_[std::max(begin, line.begin)];
      // Limited to the line's visible width, so that blanks at a wrap are not underlined.
      const double right =
          std::min(lefts_[last] + advances_[last], line.left + shaping.lines[index].width);
      // Leaves out a piece with nothing to see, such as a lone line break.
      if (right <= left) continue;
      underlines_.push_back({{left, line.baseline + format.size * underlineGapShare, right - left,
                              format.size * underlineThicknessShare},
                             format.color});
    }
  }
}

std::size_t TextLayout::lineOf(std::size_t position) const {
  const auto after = std::ranges::upper_bound(lines_, position, {}, &Line::begin);
  return static_cast<std::size_t>(after - lines_.begin()) - 1;
}

Rect TextLayout::characterBox(std::size_t position) const {
  const Line& line = lines_[lineOf(position)];
  const double height = line.bottom - line.top;
  if (position < text_.size()) return {lefts_[position], line.top, advances_[position], height};

  // An empty last line has no character to measure from. This also covers an empty text, where
  // `lefts_` has no last element.
  const double end = line.begin == line.end ? line.left : lefts_.back() + advances_.back();
  return {end, line.top, 0, height};
}

std::size_t TextLayout::caretAt(Point point) const {
  // The search stops short of the last line, which therefore takes any point below the text; a
  // point above it falls into the first.
  const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                 [&](const Line& each) { return point.y < each.bottom; });
  // A caret behind a line's last character would show at the start of the next line.
  const std::size_t last = line == lines_.end() - 1 ? line->end : line->end - 1;
  for (std::size_t i = line->begin; i < last; ++i) {
    // The middle of a character decides: with a left edge at 10 and a width of 8, x = 13 gives the
    // place before it and x = 14 goes on to the next. Characters without width are skipped, so the
    // caret does not land in front of a mark.
    if (advances_[i] > 0 && point.x < lefts_[i] + advances_[i] / 2) return i;
  }
  return last;
}

std::string TextLayout::linkAt(Point point) const {
  const auto& links = text_.links();
  const auto link = std::find_if(links.rbegin(), links.rend(),
                                 [&](const StyledText::Link& each) { return covers(each, point); });
  return link == links.rend() ? "" : link->target;
}

bool TextLayout::covers(const StyledText::Link& link, Point point) const {
  // If a link starts at x = 90 on one line and ends at x = 20 on the next, the rectangle lies
  // roughly between these two. The loop below adds the characters outside it, such as those at the
  // start of the second line.
  if (characterBox(link.begin).united(characterBox(link.end - 1)).contains(point)) return true;
  for (std::size_t i = link.begin; i < link.end; ++i) {
    if (characterBox(i).contains(point)) return true;
  }
  return false;
}

}  // namespace pelor
