#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/text/StyledText.h"
#include "engine/display/text/TextFilter.h"
#include "engine/display/text/TextFormat.h"
#include "engine/display/text/layout/LayoutOptions.h"

namespace pelor {

class TextLayout;
class TextMesh;

/// Shows plain text or markup, sharp at any scale. It measures at once, also off the stage and
/// without a GL context.
///
/// Its width and height are those of its box, and setting them never scales it. A side that is not
/// set is that of the text with a gutter around it.
class TextField : public DisplayObject {
 public:
  static constexpr double gutter = 2;

  explicit TextField(std::string text = "", TextFormat format = {});
  ~TextField() override;

  /// As it was set: with its markup, if any.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  void setHtmlText(std::string markup);
  /// Text that brings its own formats. The field's format still gives alignment and leading.
  void setStyledText(StyledText text);

  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);

  const std::vector<TextFilter>& filters() const { return filters_; }
  void setFilters(std::vector<TextFilter> filters);

  /// Takes effect once the box has a width.
  void setWrap(TextWrap wrap);
  void setHangingIndent(double indent);

  void setBox(std::optional<double> width, std::optional<double> height);
  void setWidth(double width) override { setBox(width, boxHeight_); }
  void setHeight(double height) override { setBox(boxWidth_, height); }

  /// Of the text alone, without the gutter.
  double textWidth() const;
  double textHeight() const;
  /// The box of the character at `position`, counted in code points, in the field's coordinates.
  Rect charBounds(std::size_t position) const;
  /// The target of the link at a point in the field's coordinates, or "".
  std::string linkAt(Point local) const;
  /// It starts at the gutter, and is valid until the field is next changed.
  const TextLayout& layout() const;

  Rect localBounds() const override;

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

 private:
  enum class Kind { Plain, Markup, Styled };

  void setContent(Kind kind, std::string text);
  void dropLayout();
  StyledText styledText() const;
  std::optional<double> scaleToRasterize(double scale);

  Kind kind_ = Kind::Plain;
  std::string text_;
  StyledText styled_;
  TextFormat format_;
  std::vector<TextFilter> filters_;
  LayoutOptions options_;
  std::optional<double> boxWidth_;
  std::optional<double> boxHeight_;

  mutable std::unique_ptr<TextLayout> layout_;
  /// Kept until the next is made: it may be all that holds the glyph atlas.
  std::unique_ptr<TextMesh> mesh_;
  bool meshFits_ = false;
  double lastDrawnScale_ = 0;
};

}  // namespace pelor
