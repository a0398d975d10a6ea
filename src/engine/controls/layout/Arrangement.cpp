/*
 * Works out where items lie from nothing but their sizes, a layout and the view. Setters translate
 * the layout and the reported sizes into figures along the direction of growth and across it.
 * Queries calculate in those terms, and itemBounds and contentSize turn the result back into x and
 * y. The largest extent, the sum of steps and the known offsets are kept between calls, so
 * whatever changes a size, a gap or the direction must bring them up to date or call recount.
 */
#include "engine/controls/layout/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace pelor {
namespace {

/// Centred items start on whole units, which keeps their pictures sharp.
double wholeOffset(Align align, double extent, double room) {
  // The room counts as no smaller than the item, so an item that is too large starts at 0 and not
  // before it. Centred, 5 in a room of 10 gives 2, and 12 in 10 gives 0.
  return std::floor(alignedOffset(align, extent, std::max(room, extent)));
}

int clampedIndex(double index, int last) {
  // The comparison sends negative numbers and NaN to 0, and the limit is applied before the cast,
  // so that even an infinite quotient ends at `last`.
  return index > 0 ? static_cast<int>(std::min<double>(index, last)) : 0;
}

}  // namespace

void Arrangement::setLayout(const Layout& layout) {
  std::visit(
      [this]<class Kind>(const Kind& rules) {
        const Insets& padding = rules.padding;
        AxisRules x{rules.gap, padding.left, padding.right, rules.horizontalAlign};
        AxisRules y{rules.gap, padding.top, padding.bottom, rules.verticalAlign};
        // Only the tiled layouts have this member, so its presence tells the two families apart at
        // compile time.
        constexpr bool tiled = requires { rules.tileVerticalAlign; };
        if constexpr (tiled) {
          x.gap = rules.horizontalGap.value_or(rules.gap);
          y.gap = rules.verticalGap.value_or(rules.gap);
          x.tileAlign = rules.tileHorizontalAlign;
          y.tileAlign = rules.tileVerticalAlign;
        }
        tiled_ = tiled;
        vertical_ = std::is_same_v<Kind, VerticalLayout> || std::is_same_v<Kind, TiledRowsLayout>;
        along_ = vertical_ ? y : x;
        across_ = vertical_ ? x : y;
      },
      layout);
  // The sums depend on the gap and on which side of a size runs along the layout, and both may
  // just have changed.
  recount();
}

void Arrangement::setViewSize(Size view) {
  // Needs no recount, because nothing that is kept between calls depends on the view.
  view_ = view;
}

void Arrangement::reset(int count, Size typical) {
  typical_ = typical;
  sizes_.assign(count, typical);
  recount();
}

void Arrangement::insertItem(int index) {
  sizes_.insert(sizes_.begin() + index, typical_);
  const Extent extent = toExtent(typical_);
  largest_ = {std::max(largest_.along, extent.along), std::max(largest_.across, extent.across)};
  totalSteps_ += step(extent.along);
  // An offset depends only on the items before it, so those in front of the new item stay valid.
  offsets_.resize(std::min<size_t>(offsets_.size(), index));
}

void Arrangement::removeItem(int index) {
  sizes_.erase(sizes_.begin() + index);
  // If the largest item has gone, the next largest can only be found by looking through all of
  // them.
  recount();
}

bool Arrangement::setItemSize(int index, Size size) {
  const Extent before = toExtent(sizes_.at(index));
  const Extent now = toExtent(size);
  if (now == before) return false;

  sizes_[index] = size;
  // The largest extent only grows here. When the largest item shrinks, the old value stays until
  // the next recount.
  largest_ = {std::max(largest_.along, now.along), std::max(largest_.across, now.across)};
  totalSteps_ += step(now.along) - step(before.along);
  // An item's own size does not move its start, so its offset is kept and only later ones are
  // dropped.
  offsets_.resize(std::min<size_t>(offsets_.size(), index + 1));
  return true;
}

bool Arrangement::stretchesWidth() const {
  return vertical_ ? stretchesAcross() : stretchesAlong();
}

bool Arrangement::stretchesHeight() const {
  return vertical_ ? stretchesAlong() : stretchesAcross();
}

Rect Arrangement::itemBounds(int index) const {
  Extent size = toExtent(sizes_.at(index));
  // The slot is the whole tile, or else the item's own length by the full room across.
  const Extent slot = tiled_ ? largest_ : Extent{size.along, roomAcross()};
  if (stretchesAlong()) size.along = slot.along;
  if (stretchesAcross()) size.across = slot.across;

  const int perLine = itemsPerLine();
  double along = firstLineStart() + lineOffset(index / perLine);
  double across = across_.paddingBefore;
  if (tiled_) {
    along += wholeOffset(along_.tileAlign, size.along, slot.along);
    across += wholeOffset(across_.align, lineBreadth(), roomAcross()) +
              (index % perLine) * (slot.across + across_.gap) +
              wholeOffset(across_.tileAlign, size.across, slot.across);
  } else {
    across += wholeOffset(across_.align, size.across, slot.across);
  }
  return vertical_ ? Rect{across, along, size.across, size.along}
                   : Rect{along, across, size.along, size.across};
}

Size Arrangement::contentSize() const {
  const double along = linesLength() + along_.padding();
  const double breadth = stretchesAcross() && !tiled_ ? roomAcross() : lineBreadth();
  const double across = breadth + across_.padding();
  return vertical_ ? Size{across, along} : Size{along, across};
}

IndexRange Arrangement::visibleItems(Point scroll) const {
  if (sizes_.empty()) return {};
  const double from = (vertical_ ? scroll.y : scroll.x) - firstLineStart();
  const double to = from + toExtent(view_).along;

  int first = lineAt(from);
  while (first > 0 && lineOffset(first - 1) + lineLength(first - 1) > from) --first;
  int last = lineAt(to);
  // A line that starts exactly where the view ends does not show.
  if (last > first && lineOffset(last) >= to) --last;

  const int perLine = itemsPerLine();
  // The last line may be partly filled: with 7 items, three per line, lines up to 2 would end at
  // 9, so the count limits it to 7.
  return {first * perLine, std::min(count(), (last + 1) * perLine)};
}

Arrangement::Extent Arrangement::toExtent(Size size) const {
  return vertical_ ? Extent{size.height, size.width} : Extent{size.width, size.height};
}

bool Arrangement::stretchesAlong() const {
  // Set by tiled layouts only; for the others it stays Start, so their items keep their own
  // length.
  return along_.tileAlign == Align::Justify;
}

bool Arrangement::stretchesAcross() const {
  return (tiled_ ? across_.tileAlign : across_.align) == Align::Justify;
}

int Arrangement::itemsPerLine() const {
  if (!tiled_) return 1;
  const double room = toExtent(view_).across - across_.padding();
  const double pitch = largest_.across + across_.gap;
  // Without a limit, or with a pitch too small to divide by, everything goes into one line. The
  // result is at least 1 in each case, since callers divide by it.
  if (std::isinf(room) || pitch < 1) return std::max(1, count());
  // The last tile needs no gap after it, so one gap is added to the room: 320 with tiles of 100
  // and a gap of 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>((room + across_.gap) / pitch));
}

int Arrangement::lineCount() const {
  const int perLine = itemsPerLine();
  return (count() + perLine - 1) / perLine;
}

double Arrangement::lineLength(int line) const {
  return tiled_ ? largest_.along : toExtent(sizes_[line]).along;
}

double Arrangement::lineOffset(int line) const {
  if (tiled_) return line * step(largest_.along);
  // Extends the known offsets just as far as `line`, each from the one before.
  for (int known = static_cast<int>(offsets_.size()); known <= line; ++known) {
    offsets_.push_back(known == 0 ? 0 : offsets_.back() + step(lineLength(known - 1)));
  }
  return offsets_[line];
}

/// The last line that starts at or before `offset`, or else the first.
int Arrangement::lineAt(double offset) const {
  const int last = lineCount() - 1;
  if (tiled_) return clampedIndex(std::floor(offset / step(largest_.along)), last);

  // Goes on only until an offset lies past the wanted one. The binary search relies on ascending
  // offsets, which step guarantees by never being negative.
  int known = std::max(0, static_cast<int>(offsets_.size()) - 1);
  while (lineOffset(known) <= offset && known < last) ++known;
  const auto after = std::upper_bound(offsets_.begin(), offsets_.end(), offset);
  return clampedIndex(static_cast<double>(after - offsets_.begin() - 1), last);
}

double Arrangement::linesLength() const {
  if (sizes_.empty()) return 0;
  const double steps = tiled_ ? lineCount() * step(largest_.along) : totalSteps_;
  const double lastLength = lineLength(lineCount() - 1);
  // No gap follows the last line. Lengths 50 and 30 with a gap of 10 make steps of 60 + 40, and
  // 100 - 40 + 30 = 90.
  return steps - step(lastLength) + lastLength;
}

double Arrangement::lineBreadth() const {
  if (sizes_.empty()) return 0;
  return itemsPerLine() * (largest_.across + across_.gap) - across_.gap;
}

double Arrangement::roomAcross() const {
  const double view = toExtent(view_).across;
  // An unlimited view offers no width to align in, so the widest line takes its place.
  return std::isinf(view) ? lineBreadth() : std::max(0.0, view - across_.padding());
}

double Arrangement::firstLineStart() const {
  const double room = toExtent(view_).along - along_.padding();
  if (std::isinf(room)) return along_.paddingBefore;
  return along_.paddingBefore + wholeOffset(along_.align, linesLength(), room);
}

/// From the start of a line to the start of the next. Lines may overlap but never change order.
double Arrangement::step(double length) const {
  return std::max(0.0, length + along_.gap);
}

void Arrangement::recount() {
  largest_ = {};
  totalSteps_ = 0;
  offsets_.clear();
  for (const Size& size : sizes_) {
    const Extent extent = toExtent(size);
    largest_ = {std::max(largest_.along, extent.along), std::max(largest_.across, extent.across)};
    totalSteps_ += step(extent.along);
  }
}

}  // namespace pelor
