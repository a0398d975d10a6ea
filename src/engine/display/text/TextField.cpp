/*
 * Shows text through two cached stages: a layout, made when first measured or drawn, and a mesh,
 * rasterized from it for one scale. Setters drop only what their change affects, and the next use
 * rebuilds it. The layout starts inside the gutter, so coordinates are shifted by it on the way in
 * and out.
 */
#include "engine/display/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/Stage.h"
#include "engine/display/text/MarkupParser.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/display/text/raster/TextMesh.h"

namespace pelor {
namespace {

/// Beyond this many pixels to the unit, glyphs are stretched instead of filling the atlas.
constexpr double largestScale = 8;

bool isSameScale(double a, double b) {
  return std::abs(a - b) < 1e-7;
}

}  // namespace

TextField::TextField(std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
  setContent(Kind::Plain, std::move(text));
}

void TextField::setHtmlText(std::string markup) {
  setContent(Kind::Markup, std::move(markup));
}

// The layout is dropped here again because `setContent` returns early when the field already holds
// styled text, although the new text may differ.
void TextField::setStyledText(StyledText text) {
  setContent(Kind::Styled, "");
  styled_ = std::move(text);
  dropLayout();
}

void TextField::setContent(Kind kind, std::string text) {
  if (kind == kind_ && text == text_) return;
  kind_ = kind;
  text_ = std::move(text);
  dropLayout();
}

void TextField::setFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  dropLayout();
}

// Filters leave the measurements alone, so the layout survives and only the mesh is made anew.
void TextField::setFilters(std::vector<TextFilter> filters) {
  if (filters == filters_) return;
  filters_ = std::move(filters);
  meshFits_ = false;
}

void TextField::setWrap(TextWrap wrap) {
  if (std::exchange(options_.wrap, wrap) != wrap) dropLayout();
}

void TextField::setHangingIndent(double indent) {
  if (std::exchange(options_.hangingIndent, indent) != indent) dropLayout();
}

// The height merely decides which lines are drawn, so it outdates just the mesh, and must be
// handled before the early return for an equal width. The layout gets the width less both gutters:
// 100 leaves 96, and 3 leaves 0.
void TextField::setBox(std::optional<double> width, std::optional<double> height) {
  if (std::exchange(boxHeight_, height) != height) meshFits_ = false;
  if (std::exchange(boxWidth_, width) == width) return;
  options_.width = width ? std::optional(std::max(0.0, *width - 2 * gutter)) : std::nullopt;
  dropLayout();
}

// The old mesh is only marked, not freed, so that it lives until its successor exists.
void TextField::dropLayout() {
  layout_.reset();
  meshFits_ = false;
}

StyledText TextField::styledText() const {
  if (kind_ == Kind::Styled) return styled_;
  return kind_ == Kind::Markup ? parseMarkup(text_, format_) : StyledText(text_, format_);
}

// Made on demand even in const calls. The reference dies with the next `dropLayout`.
const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(styledText(), format_, options_);
  return *layout_;
}

double TextField::textWidth() const {
  return layout().width();
}

double TextField::textHeight() const {
  return layout().height();
}

Rect TextField::charBounds(std::size_t position) const {
  return Matrix::translation(gutter, gutter).apply(layout().characterBox(position));
}

std::string TextField::linkAt(Point local) const {
  return layout().linkAt(local - Point{gutter, gutter});
}

// An unset side is rounded up to whole units before the gutters are added: a text 50.3 wide gives
// 51 + 4 = 55.
Rect TextField::localBounds() const {
  return {0, 0, boxWidth_ ? *boxWidth_ : std::ceil(textWidth()) + 2 * gutter,
          boxHeight_ ? *boxHeight_ : std::ceil(textHeight()) + 2 * gutter};
}

/// The scale for a new mesh, or nothing if the present one will do for this frame.
std::optional<double> TextField::scaleToRasterize(double scale) {
  // At rest means that two draws in a row had the same scale. The last scale is therefore stored
  // on every call, whatever is returned.
  const bool isAtRest = isSameScale(std::exchange(lastDrawnScale_, scale), scale);
  // While the scale is changing, the present mesh is stretched instead of being rasterized each
  // frame; the first draw at rest then makes a sharp one. `meshFits_` is true only while `mesh_`
  // exists, so it must be tested first.
  if (meshFits_ && !mesh_->isOutdated() && (!isAtRest || isSameScale(mesh_->scale(), scale))) {
    return std::nullopt;
  }
  // A text that appears tiny is most likely about to grow to its full size.
  const double fullScale = isOnStage() ? stage()->pixelScale() : 1;
  // With a full scale of 2, a text first drawn at 0.5 is rasterized at 2.
  return !isAtRest && scale < fullScale / 2 ? fullScale : scale;
}

void TextField::render(Painter& painter) {
  const double scale = std::min(painter.pixelScale(), largestScale);
  // Written as a negation so that NaN is turned away too.
  if (isDisposed() || !(scale > 0)) return;

  if (const auto rasterScale = scaleToRasterize(scale)) {
    const double room = boxHeight_.value_or(std::numeric_limits<double>::infinity()) - gutter;
    // Lines whose baseline lies below the box are left out, but the limit never falls above the
    // first baseline, so a box that is too low still shows the first line. The layout must have at
    // least one line.
    const double lastBaseline = std::max(room, layout().lines().front().baseline);
    mesh_ = std::make_unique<TextMesh>(layout(), filters_, *rasterScale, lastBaseline);
    meshFits_ = true;
  }
  const Painter::Scope scope(painter);
  painter.transform(Matrix::translation(gutter, gutter));
  mesh_->draw(painter);
}

void TextField::onDispose() {
  dropLayout();
  mesh_.reset();
  DisplayObject::onDispose();
}

}  // namespace pelor
