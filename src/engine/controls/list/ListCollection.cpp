/*
 * Keeps a list's items in a vector and tells its observer of a change only once the vector holds
 * it, so that the observer can already read the new state.
 */
#include "engine/controls/list/ListCollection.h"

#include <utility>

#include "engine/base/Error.h"

namespace pelor {
namespace {

int checked(int index, int limit) {
  if (index < 0 || index >= limit) throw Error("A list has no place {}", index);
  return index;
}

}  // namespace

const Value& ListCollection::itemAt(int index) const {
  return items_[checked(index, length())];
}

void ListCollection::assign(std::vector<Value> items) {
  items_ = std::move(items);
  observer_.onItemsReplaced();
}

void ListCollection::addItemAt(Value item, int index) {
  // The limit is one higher than for reading, because the end is a valid place: with 3 items,
  // index 3 appends and 4 throws.
  items_.insert(items_.begin() + checked(index, length() + 1), std::move(item));
  observer_.onItemInserted(index);
}

void ListCollection::setItemAt(Value item, int index) {
  items_[checked(index, length())] = std::move(item);
  observer_.onItemUpdated(index);
}

Value ListCollection::removeItemAt(int index) {
  // itemAt checks the index before `erase` uses it.
  Value item = itemAt(index);
  items_.erase(items_.begin() + index);
  observer_.onItemRemoved(index);
  return item;
}

void ListCollection::updateItemAt(int index) {
  if (index >= 0 && index < length()) observer_.onItemUpdated(index);
}

}  // namespace pelor
