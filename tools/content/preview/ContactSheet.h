#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "tools/content/art/Surface.h"
#include "tools/content/source/Words.h"

namespace pelor::content {

/// Labelled drawings, laid out in rows.
class ContactSheet {
 public:
  /// Draws in design units.
  using Painter = std::function<void(cairo_t*)>;

  /// `zoom` is pixels for each design unit; a drawing too wide for the sheet is shown smaller.
  ContactSheet(double zoom, const Color& background) : zoom_(zoom), background_(background) {}

  /// Adds what `paint` draws within `bounds`. It is called by `render`.
  void add(std::string label, const Rect& bounds, Painter paint);
  void startRow();
  bool isEmpty() const { return cells_.empty(); }

  Surface render() const;

 private:
  struct Cell {
    std::string label;
    Rect bounds;
    Painter paint;
    Point corner;
    double zoom;
  };

  void draw(const Cell& cell, cairo_t* cairo) const;

  double zoom_;
  Color background_;
  std::vector<Cell> cells_;
  Point next_;
  Point extent_;
};

}  // namespace pelor::content
