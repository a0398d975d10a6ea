#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/controls/layout/Arrangement.h"
#include "engine/controls/list/ListCollection.h"
#include "engine/controls/list/ListRow.h"
#include "engine/controls/scroll/Scroller.h"

namespace pelor {

/// Scrolls a sequence of items. Only those in view have a row; rows that leave the view are reused.
/// Rows may differ in size: each is measured when it is shown.
///
///     list->setLayout(VerticalLayout{.gap = 5});
///     list->setRows<MailCell>(mails);
///     auto mail = list->selected<MailDB>();
///
/// Events: those of a scroller, and `Change` when another item, or none, gets selected. Replacing
/// the items does not count as that.
class List : public Scroller, private ListCollection::Observer {
 public:
  /// Makes a row. There is one such function for each row class.
  using RowFactory = Ref<ListRow> (*)();

  List();

  /// Sets the row class and the items, as the next two do.
  template <class RowClass, std::ranges::input_range Items>
  void setRows(const Items& items) {
    if constexpr (requires { typename RowClass::Item; }) {
      static_assert(
          std::is_convertible_v<std::ranges::range_value_t<Items>, typename RowClass::Item>,
          "the row class shows items of another type");
    }
    setItemRendererType<RowClass>();
    setDataProvider(items);
  }

  /// A subclass of `ListRow` that is made without arguments.
  template <class RowClass>
  void setItemRendererType() {
    setRowFactory(&makeRow<RowClass>);
  }

  /// Starts afresh with a copy of `items`: at the beginning, with nothing selected. To keep the
  /// place and the selection, use `dataProvider().assign(items)`.
  void setDataProvider(std::vector<Value> items);
  template <std::ranges::input_range Items>
  void setDataProvider(const Items& items) {
    setDataProvider(toValues(items));
  }
  ListCollection& dataProvider() { return items_; }
  const ListCollection& dataProvider() const { return items_; }

  /// Has one row, or every row in view, drawn again.
  void updateItemAt(int index) { items_.updateItemAt(index); }
  void updateAllItems();

  /// A plain column at first. The list scrolls the way in which the layout grows.
  void setLayout(const Layout& layout);

  /// Whether a tap selects a row; on at first. Turning it off clears the selection.
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool selectable);

  /// False for a heading.
  virtual bool canSelect(int /*index*/) const { return true; }

  /// -1 for none, which is also what an index without a row selects.
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  /// Absent, or empty, without a selection.
  Value selectedItem() const;
  template <class T>
  ItemOf<T> selected() const {
    return itemAs<T>(selectedItem());
  }
  /// An item that the list does not hold selects nothing.
  template <class Item>
  void setSelectedItem(const Item& item) {
    setSelectedIndex(items_.indexOf(item));
  }

  /// Brings a row to the middle of the view, or turns to its page. Starts at the next `draw`.
  void scrollToDisplayIndex(int index, double seconds = 0);

  /// The row of an item as of the last `draw`; empty if it is out of view.
  Ref<ListRow> rowAt(int index) const;

  /// A free slot through which a screen hands something to its rows.
  const Value& arg() const { return arg_; }
  void setArg(Value arg) { arg_ = std::move(arg); }

 protected:
  template <class RowClass>
  static Ref<ListRow> makeRow() {
    return make<RowClass>();
  }

  /// Which kind of row shows the item.
  virtual RowFactory factoryFor(int /*index*/) const { return rowFactory_; }
  /// What the item's row gets as its data.
  virtual Value dataFor(int index) const { return items_.itemAt(index); }

  Size measureContent(Size view) override;
  bool showContent(Point scroll) override;
  void onSteered() override { goal_.reset(); }
  void onDispose() override;

 private:
  struct Slot {
    Ref<ListRow> row;
    RowFactory factory;
    /// The item that the row is up to date for, or -1.
    int index = -1;
  };
  struct Goal {
    int index;
    double seconds;
    bool started = false;
  };

  void onItemsReplaced() override;
  void onItemInserted(int index) override;
  void onItemRemoved(int index) override;
  void onItemUpdated(int index) override;

  void setRowFactory(RowFactory factory);
  void unbindFrom(int index);
  void measureTypicalRow();
  void pursueGoal();
  Ref<ListRow> showRow(int index);
  Slot& freeSlot(int index);
  void releaseRowsOutside(IndexRange range);
  void placeRows();
  void onRowResized();

  ListCollection items_;
  Arrangement arrangement_;
  RowFactory rowFactory_ = nullptr;
  std::vector<Slot> slots_;
  std::optional<Goal> goal_;
  Value arg_;
  int firstShown_ = 0;
  int selectedIndex_ = -1;
  bool selectable_ = true;
  /// Set until a row has been measured for the present items.
  bool sizesUnknown_ = true;
};

}  // namespace pelor
