#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/text/StyledText.h"
#include "engine/display/text/font/Font.h"
#include "engine/display/text/layout/LayoutOptions.h"
#include "engine/render/Geometry.h"

namespace pelor {

/// A text shaped, broken into lines and placed, in design units from its top left corner.
/// It needs no GL context and is the same at any pixel scale. It never changes once made.
class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0;
    /// Past the line break or the blanks that end the line.
    std::size_t end = 0;
    double left = 0;
    double top = 0;
    double baseline = 0;
    double bottom = 0;
  };

  /// A glyph whose origin lies at `x`, `y`.
  struct Glyph {
    /// Null for a glyph of a bitmap font.
    FontFace* face = nullptr;
    std::uint32_t id = 0;
    /// An index into `text().runs()`.
    std::size_t run = 0;
    double x = 0;
    double y = 0;
  };

  struct Underline {
    Rect area;
    std::uint32_t color = 0;
  };

  /// `format` gives the alignment, the leading and the height of an empty text's line.
  TextLayout(StyledText text, const TextFormat& format, const LayoutOptions& options = {});

  const StyledText& text() const { return text_; }
  /// Of the longest line.
  double width() const { return width_; }
  /// 0 for an empty text. No leading follows the last line.
  double height() const { return text_.size() == 0 ? 0 : lines_.back().bottom; }

  /// There is always at least one.
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Underline>& underlines() const { return underlines_; }
  const Font& fontOfRun(std::size_t run) const { return *fonts_.at(run); }

  /// The index of the line that holds the character or caret at `position`.
  std::size_t lineOf(std::size_t position) const;
  /// As high as its line. A line break has a box without width, and so has the end of the text,
  /// which is what any position beyond it gives.
  Rect characterBox(std::size_t position) const;
  /// The place between two characters that is nearest to `point`.
  std::size_t caretAt(Point point) const;
  /// The target of the last link that covers `point`, or "". A wrapped link also covers the
  /// rectangle from its first character to its last.
  std::string linkAt(Point point) const;

 private:
  struct Shaping;

  Shaping shape();
  void breakLines(Shaping& shaping, const TextFormat& format, const LayoutOptions& options);
  LineExtent extentOf(std::size_t begin, std::size_t end, const TextFormat& format) const;
  void placeCharacters(const Shaping& shaping, TextAlign align, double room);
  void placeGlyphs(const Shaping& shaping);
  void placeUnderlines(const Shaping& shaping);
  bool covers(const StyledText::Link& link, Point point) const;

  StyledText text_;
  std::vector<std::shared_ptr<const Font>> fonts_;
  std::vector<Line> lines_;
  std::vector<Glyph> glyphs_;
  std::vector<Underline> underlines_;
  /// For each character.
  std::vector<double> lefts_;
  std::vector<double> advances_;
  double width_ = 0;
};

}  // namespace pelor
