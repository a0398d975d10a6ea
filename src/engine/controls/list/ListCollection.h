#pragma once

#include <vector>

#include "engine/controls/Items.h"

namespace pelor {

/// The items of a list. Each change shows at the list's next `draw`, and leaves the scroll position
/// alone. An index that is out of range throws `Error`.
class ListCollection {
 public:
  /// Hears of each change after it is made.
  class Observer {
   public:
    virtual void onItemsReplaced() = 0;
    virtual void onItemInserted(int index) = 0;
    virtual void onItemRemoved(int index) = 0;
    virtual void onItemUpdated(int index) = 0;

   protected:
    ~Observer() = default;
  };

  /// The observer must outlive the collection.
  explicit ListCollection(Observer& observer) : observer_(observer) {}
  ListCollection(const ListCollection&) = delete;
  ListCollection& operator=(const ListCollection&) = delete;

  int length() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  const Value& itemAt(int index) const;
  template <class T>
  ItemOf<T> at(int index) const {
    return itemAs<T>(itemAt(index));
  }

  /// The first place of an equal item of the same type, or -1.
  template <class Item>
  int indexOf(const Item& item) const {
    for (int index = 0; index < length(); ++index) {
      if (const auto held = items_[index].tryAs<Item>(); held && *held == item) return index;
    }
    return -1;
  }

  /// Replaces all items. The selected index stays, if there still is such a row.
  void assign(std::vector<Value> items);
  template <std::ranges::input_range Items>
  void assign(const Items& items) {
    assign(toValues(items));
  }

  void addItem(Value item) { addItemAt(std::move(item), length()); }
  void addItemAt(Value item, int index);
  void setItemAt(Value item, int index);
  Value removeItemAt(int index);
  void removeAll() { assign(std::vector<Value>()); }

  /// Has the row drawn again because its item has changed inside. Ignores an index without a row.
  void updateItemAt(int index);

 private:
  Observer& observer_;
  std::vector<Value> items_;
};

}  // namespace pelor
