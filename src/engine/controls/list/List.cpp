/*
 * Shows a long sequence through a small pool of rows. measureContent estimates the whole from one
 * typical row; showContent then binds rows to the visible items, reports their real sizes to the
 * arrangement and places them. Changes to the items mostly just unbind slots, by setting their
 * index to -1, and mark the list invalid, so that the next draw fills the rows anew. Setting a
 * row's data may run code that changes the items, which is why several methods check their state
 * again afterwards.
 */
#include "engine/controls/list/List.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/controls/layout/LayoutGroup.h"

namespace pelor {

List::List() : items_(*this) {}

void List::setDataProvider(std::vector<Value> items) {
  stopScrolling();
  setHorizontalScrollPosition(0);
  setVerticalScrollPosition(0);
  // Written directly and not through setSelectedIndex, so that no Change is dispatched.
  selectedIndex_ = -1;
  firstShown_ = 0;
  items_.assign(std::move(items));
}

void List::updateAllItems() {
  unbindFrom(0);
}

void List::setLayout(const Layout& layout) {
  arrangement_.setLayout(layout);
  // Rows may be stretched differently under the new layout, so the sizes measured so far no longer
  // hold.
  sizesUnknown_ = true;
  markInvalid(Invalid::Layout);
}

void List::setSelectable(bool selectable) {
  if (!change(selectable_, selectable, Invalid::Selected)) return;
  for (const Slot& slot : slots_) slot.row->setToggle(selectable);
  if (!selectable) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
  // The range is checked first, because canSelect may look up the item.
  if (index < 0 || index >= items_.length() || !canSelect(index)) index = -1;
  if (change(selectedIndex_, index, Invalid::Selected)) dispatch(Event::Change);
}

Value List::selectedItem() const {
  return selectedIndex_ < 0 ? Value() : dataFor(selectedIndex_);
}

void List::scrollToDisplayIndex(int index, double seconds) {
  stopScrolling();
  goal_ = Goal{.index = index, .seconds = seconds};
  reportScroll();
}

Ref<ListRow> List::rowAt(int index) const {
  // Free slots all carry -1, so a search for -1 would find one; the check below rules that out.
  const auto found = std::ranges::find(slots_, index, &Slot::index);
  return index >= 0 && found != slots_.end() ? found->row : nullptr;
}

Size List::measureContent(Size view) {
  // Comes before the typical row is measured, because stretching that row depends on the view.
  arrangement_.setViewSize(view);
  if (sizesUnknown_) measureTypicalRow();
  return limitedAcross(arrangement_.contentSize(), view, arrangement_.isVertical());
}

// Returns false when a row's size differed from the assumed one or the items changed on the way,
// so that the content size used for this pass is out of date.
bool List::showContent(Point scroll) {
  const bool vertical = arrangement_.isVertical();
  ScrollAxis& axis = motion(vertical);
  pursueGoal();
  (vertical ? scroll.y : scroll.x) = axis.position();

  const IndexRange range = arrangement_.visibleItems(scroll);
  releaseRowsOutside(range);
  const auto startOf = [&](int index) {
    const Rect bounds = arrangement_.itemBounds(index);
    return vertical ? bounds.y : bounds.x;
  };
  // Rows that come into view from above must not push aside those that the player is looking at.
  const bool anchored = !goal_ && range.contains(firstShown_) && firstShown_ > range.first;
  const double anchorStart = anchored ? startOf(firstShown_) : 0;

  bool sizesHeld = true;
  // A row's own code may change the items meanwhile.
  for (int index = range.first; index < std::min(range.end, items_.length()); ++index) {
    const Ref<ListRow> row = showRow(index);
    // Filling the row has replaced or removed items, so the range no longer fits and nothing is
    // placed.
    if (sizesUnknown_ || arrangement_.count() < range.end) return false;
    if (arrangement_.setItemSize(index, row->size())) sizesHeld = false;
  }
  // If row 10 was the first shown at 500, and row 9 above it proves to be 70 high and not 50, row
  // 10 now starts at 520 and the scroll position moves by the same 20.
  if (anchored && !sizesHeld) axis.shift(startOf(firstShown_) - anchorStart);
  firstShown_ = range.first;

  placeRows();
  // The goal outlives the end of the motion while sizes still change, since its position may
  // change with them.
  if (sizesHeld && goal_ && goal_->started && !axis.isMoving()) goal_.reset();
  return sizesHeld;
}

void List::onDispose() {
  // The slots are emptied first, so that code run by a row's disposal finds none left.
  for (const Slot& slot : std::exchange(slots_, {})) slot.row->dispose();
  items_.removeAll();
  arg_ = {};
  Scroller::onDispose();
}

void List::onItemsReplaced() {
  if (selectedIndex_ >= items_.length()) selectedIndex_ = -1;
  sizesUnknown_ = true;
  unbindFrom(0);
}

void List::onItemInserted(int index) {
  // An empty arrangement has no typical size to give the new item, so a row must be measured
  // first.
  if (arrangement_.count() == 0) sizesUnknown_ = true;
  if (!sizesUnknown_) arrangement_.insertItem(index);
  // The selection stays with its item: with 4 selected, an insertion at 2 makes it 5.
  if (selectedIndex_ >= index) ++selectedIndex_;
  unbindFrom(index);
}

void List::onItemRemoved(int index) {
  if (!sizesUnknown_ && index < arrangement_.count()) arrangement_.removeItem(index);
  unbindFrom(index);
  // Losing the selected item is a change and is dispatched as one. An earlier removal only shifts
  // the number, from 4 to 3 for instance, and the item stays selected.
  if (selectedIndex_ == index) {
    setSelectedIndex(-1);
  } else if (selectedIndex_ > index) {
    --selectedIndex_;
  }
}

void List::onItemUpdated(int index) {
  const auto found = std::ranges::find(slots_, index, &Slot::index);
  if (found == slots_.end()) return;
  found->index = -1;
  markInvalid(Invalid::Data);
}

void List::setRowFactory(RowFactory factory) {
  if (std::exchange(rowFactory_, factory) == factory) return;
  for (const Slot& slot : std::exchange(slots_, {})) slot.row->dispose();
  onItemsReplaced();
}

void List::unbindFrom(int index) {
  for (Slot& slot : slots_) {
    if (slot.index >= index) slot.index = -1;
  }
  markInvalid(Invalid::Data);
}

/// Takes a row that is about to be shown anyway, since filling one may have effects of its own.
void List::measureTypicalRow() {
  // Cleared before the row is filled, so that a replacement of the items meanwhile sets it again
  // and the check at the end notices.
  sizesUnknown_ = false;
  const int count = rowFactory_ ? items_.length() : 0;
  // Gives each item an entry, with no size yet, so that showRow can stretch the row it is about to
  // measure.
  arrangement_.reset(count, {});
  if (count == 0) return;

  int index = std::clamp(goal_ ? goal_->index : firstShown_, 0, count - 1);
  if (!canSelect(index) && index + 1 < count) ++index;  // A heading is not typical.
  const Size typical = showRow(index)->size();
  if (!sizesUnknown_) arrangement_.reset(items_.length(), typical);
}

/// Aims again at every draw, because the rows on the way may turn out larger or smaller.
void List::pursueGoal() {
  if (!goal_) return;
  if (arrangement_.count() == 0) return goal_.reset();

  const bool vertical = arrangement_.isVertical();
  ScrollAxis& axis = motion(vertical);
  const Rect row = arrangement_.itemBounds(std::clamp(goal_->index, 0, arrangement_.count() - 1));
  const double view = vertical ? height() : width();
  const double middle = vertical ? row.center().y : row.center().x;
  const double start = vertical ? row.y : row.x;
  // Centres the row, but never scrolls past its start. In a view of 400, a row of 100 at 300 gives
  // 150; one of 600 at 300 would give 400, and so gives 300.
  const double position = axis.snapsToPages() && view > 0
                              ? axis.pagePosition(static_cast<int>(middle / view))
                              : std::min(start, std::round(middle - view / 2));
  // Only the first draw starts the animation; later ones correct its target.
  if (std::exchange(goal_->started, true)) {
    axis.redirect(position);
  } else {
    axis.animateTo(position, goal_->seconds);
  }
}

Ref<ListRow> List::showRow(int index) {
  Ref<ListRow> row = rowAt(index);
  if (!row) {
    Slot& slot = freeSlot(index);
    // The slot is bound and its row copied out before setData, whose effects may unbind the slot
    // again or alter the list of slots.
    slot.index = index;
    row = slot.row;
    row->setOwner(this);
    row->setIndex(index);
    row->setData(dataFor(index));
    if (!row->parent()) scrolledLayer().addChild(row);
  }
  row->setSelected(index == selectedIndex_);
  if (index < arrangement_.count()) stretchItem(arrangement_, index, *row);
  row->validate();
  return row;
}

/// Prefers the row that showed this index last, which may be under the player's finger.
List::Slot& List::freeSlot(int index) {
  const RowFactory factory = factoryFor(index);
  // A row that last had this index comes first, then one that is off the stage, then one still
  // there for another item. Zero means that the row is in use or of another class.
  const auto suitability = [&](const Slot& slot) {
    if (slot.index >= 0 || slot.factory != factory) return 0;
    if (slot.row->index() == index) return 3;
    return slot.row->index() < 0 ? 2 : 1;
  };
  const auto best = std::ranges::max_element(slots_, {}, suitability);
  if (best != slots_.end() && suitability(*best) > 0) return *best;

  const Ref<ListRow> row = factory();
  row->on(Event::Resize, this, &List::onRowResized);
  // The reference holds only until the slots change again.
  return slots_.emplace_back(Slot{.row = row, .factory = factory});
}

void List::releaseRowsOutside(IndexRange range) {
  for (Slot& slot : slots_) {
    // The row stays on the stage for now, so that showRow can reuse it in the same draw without
    // taking it off and adding it again.
    if (!range.contains(slot.index)) slot.index = -1;
  }
}

void List::placeRows() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A copy, and a loop by index, because removing a row may run code that changes the slots.
    const Slot slot = slots_[i];
    if (slot.index >= 0) {
      const Rect bounds = arrangement_.itemBounds(slot.index);
      slot.row->setPosition(bounds.x, bounds.y);
    } else if (slot.row->parent()) {
      slot.row->removeFromParent();
      slot.row->setIndex(-1);
    }
  }
  // Where rows overlap, the later one lies on top.
  scrolledLayer().sortChildren([](const auto& a, const auto& b) {
    // The cast requires that the scrolled layer holds nothing but list rows.
    return static_cast<const ListRow&>(*a).index() < static_cast<const ListRow&>(*b).index();
  });
}

void List::onRowResized() {
  if (!isDrawing()) markInvalid(Invalid::Layout);
}

}  // namespace pelor
