#pragma once

#include <algorithm>

#include "engine/base/Error.h"
#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"

// Searching and changing the server's lists, any slot of which may be absent.

namespace pelor {

/// For a push that means nothing without its record. Throws `Error` if that is absent.
template <class T>
const Ref<T>& required(const Ref<T>& record) {
  if (!record) throw Error("a push came without its {}", typeName(typeid(T)));
  return record;
}

template <class T>
RecordList<T> withoutAbsent(RecordList<T> list) {
  std::erase_if(list, [](const Ref<T>& record) { return !record; });
  return list;
}

/// The position of the first record whose `field` is `value`, or the end.
template <class List, class Field>
auto positionOf(List& list, Field field, int value) {
  return std::ranges::find_if(
      list, [&](const auto& record) { return record && (*record).*field == value; });
}

/// The first record whose `field` is `value`, if any.
template <class T, class Field>
Ref<T> findRecord(const RecordList<T>& list, Field field, int value) {
  const auto position = positionOf(list, field, value);
  return position != list.end() ? *position : nullptr;
}

/// Removes the first record whose `field` is `value`, if any.
template <class T, class Field>
void eraseRecord(RecordList<T>& list, Field field, int value) {
  const auto position = positionOf(list, field, value);
  if (position != list.end()) list.erase(position);
}

/// Puts `record` in the place of the first whose `field` is `value`. False if there is none.
template <class T, class Field>
bool replaceRecord(RecordList<T>& list, Field field, int value, const Ref<T>& record) {
  const auto position = positionOf(list, field, value);
  if (position == list.end()) return false;
  *position = record;
  return true;
}

inline Ref<IntInt> makeIntInt(int first, int second) {
  auto pair = make<IntInt>();
  pair->iVal1 = first;
  pair->iVal2 = second;
  return pair;
}

}  // namespace pelor
