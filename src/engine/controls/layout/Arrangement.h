#pragma once

#include <vector>

#include "engine/controls/layout/Layout.h"
#include "engine/render/Geometry.h"

namespace pelor {

/// The items from `first` up to, but without, `end`.
struct IndexRange {
  int first = 0;
  int end = 0;

  bool contains(int index) const { return index >= first && index < end; }
  bool operator==(const IndexRange&) const = default;
};

/// The geometry of a Layout: where each of a number of items lies, and which of them a view shows.
///
/// It knows sizes only, so a list can ask about rows that do not exist. Every item has the typical
/// size until its own is reported. A query costs no more for many items than for few.
class Arrangement {
 public:
  void setLayout(const Layout& layout);
  /// Whether the content grows downward, not to the right.
  bool isVertical() const { return vertical_; }

  /// The room to arrange in. An unlimited side aligns nothing.
  void setViewSize(Size view);

  /// Starts over with `count` items of the size `typical`.
  void reset(int count, Size typical);
  /// Makes room for an item of the typical size; the others keep their sizes.
  void insertItem(int index);
  void removeItem(int index);
  int count() const { return static_cast<int>(sizes_.size()); }

  /// Reports the real size of an item. Returns whether that is news.
  bool setItemSize(int index, Size size);

  /// Whether itemBounds() gives the items a width, or a height, that is not their own.
  bool stretchesWidth() const;
  bool stretchesHeight() const;

  Rect itemBounds(int index) const;
  /// The size of all items together, with the padding.
  Size contentSize() const;
  /// The items that reach into the view when its corner is at `scroll`.
  IndexRange visibleItems(Point scroll) const;

 private:
  /// What the layout says about one axis.
  struct AxisRules {
    double gap = 0;
    double paddingBefore = 0;
    double paddingAfter = 0;
    Align align = Align::Start;
    Align tileAlign = Align::Start;

    double padding() const { return paddingBefore + paddingAfter; }
  };

  /// A size by the direction in which the content grows. A line is what lies side by side across
  /// that direction: one item, or as many tiles as fit.
  struct Extent {
    double along = 0;
    double across = 0;

    bool operator==(const Extent&) const = default;
  };

  Extent toExtent(Size size) const;
  bool stretchesAlong() const;
  bool stretchesAcross() const;
  int itemsPerLine() const;
  int lineCount() const;
  double lineLength(int line) const;
  double lineOffset(int line) const;
  int lineAt(double offset) const;
  double linesLength() const;
  double lineBreadth() const;
  double roomAcross() const;
  double firstLineStart() const;
  double step(double length) const;
  void recount();

  bool vertical_ = true;
  bool tiled_ = false;
  AxisRules along_;
  AxisRules across_;
  Size view_{Size::unlimited, Size::unlimited};
  Size typical_;
  std::vector<Size> sizes_;

  Extent largest_;
  double totalSteps_ = 0;
  /// Offsets of the first items, worked out as far as anyone has asked.
  mutable std::vector<double> offsets_;
};

}  // namespace pelor
