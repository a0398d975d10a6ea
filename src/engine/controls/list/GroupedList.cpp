/*
 * Tells headings from items by the type of the entry, and gives headings their own row factory and
 * their bare header as data.
 */
#include "engine/controls/list/GroupedList.h"

namespace pelor {

bool GroupedList::isHeader(int index) const {
  return dataProvider().itemAt(index).is<Heading>();
}

List::RowFactory GroupedList::factoryFor(int index) const {
  return isHeader(index) ? headerFactory_ : List::factoryFor(index);
}

Value GroupedList::dataFor(int index) const {
  const Value entry = List::dataFor(index);
  return isHeader(index) ? entry.as<Heading>().header : entry;
}

}  // namespace pelor
