/*
 * Lays out labelled cells from left to right in rows, then draws them all at once. `add` fixes
 * each cell's place and zoom and only stores its painter, since the size of the surface is known
 * after the last cell.
 */
#include "tools/content/preview/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace pelor::content {
namespace {

constexpr double kWidth = 1800;
constexpr double kGap = 8;
constexpr double kFontSize = 12;
constexpr double kLabelHeight = 16;
constexpr double kLetterWidth = 7.3;
constexpr double kSurroundShade = 0.1;

}  // namespace

void ContactSheet::add(std::string label, const Rect& bounds, Painter paint) {
  // A drawing 3600 units wide gets at most 1800 / 3600 = 0.5. The lower bound of 1 avoids division
  // by zero.
  const double zoom = std::min(zoom_, kWidth / std::max(bounds.width, 1.0));
  const double width =
      std::ceil(std::max(bounds.width * zoom, static_cast<double>(label.size()) * kLetterWidth));
  if (next_.x + width > kWidth) startRow();
  cells_.push_back({std::move(label), bounds, std::move(paint), next_, zoom});
  next_.x += width + kGap;
  extent_.x = std::max(extent_.x, next_.x);
  extent_.y = std::max(extent_.y, next_.y + kLabelHeight + std::ceil(bounds.height * zoom) + kGap);
}

void ContactSheet::startRow() {
  // The extent holds the lowest edge so far, so the tallest cell sets where the next row begins.
  next_ = {0, extent_.y};
}

Surface ContactSheet::render() const {
  Surface surface(static_cast<int>(extent_.x + kGap), static_cast<int>(extent_.y + kGap));
  cairo_t* cairo = surface.context();
  cairo_set_source_rgb(cairo, kSurroundShade, kSurroundShade, kSurroundShade);
  cairo_paint(cairo);
  cairo_select_font_face(cairo, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, kFontSize);
  for (const Cell& cell : cells_) draw(cell, cairo);
  return surface;
}

void ContactSheet::draw(const Cell& cell, cairo_t* cairo) const {
  cairo_save(cairo);
  cairo_translate(cairo, cell.corner.x + kGap, cell.corner.y + kGap);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_move_to(cairo, 0, kFontSize);
  cairo_show_text(cairo, cell.label.c_str());

  cairo_translate(cairo, 0, kLabelHeight);
  // Comes after the label, which thus keeps its size. The clip below is then in design units.
  cairo_scale(cairo, cell.zoom, cell.zoom);
  cairo_rectangle(cairo, 0, 0, cell.bounds.width, cell.bounds.height);
  cairo_clip(cairo);
  cairo_set_source_rgb(cairo, background_.red, background_.green, background_.blue);
  cairo_paint(cairo);
  // Brings the corner of the bounds to the cell's corner: x = -50 moves the drawing right by 50.
  cairo_translate(cairo, -cell.bounds.x, -cell.bounds.y);
  cell.paint(cairo);
  cairo_restore(cairo);
}

}  // namespace pelor::content
