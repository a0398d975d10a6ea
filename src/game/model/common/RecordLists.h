#pragma once

#include <algorithm>
#include <vector>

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

/// A ranking as the server sends it: each record's `Rank` becomes its place in the list, from 1,
/// and the absent ones are dropped. An absent entry keeps its place, so the records after it keep
/// their numbers.
template <class T>
RecordList<T> rankedByPlace(RecordList<T> list) {
  int place = 0;
  for (const auto& record : list) {
    ++place;
    if (record) record->Rank = place;
  }
  return withoutAbsent(std::move(list));
}

template <class T, class Predicate>
RecordList<T> filterRecords(const RecordList<T>& list, Predicate matches) {
  RecordList<T> found;
  for (const auto& record : list) {
    if (record && matches(*record)) found.push_back(record);
  }
  return found;
}

/// The first record that matches, if any.
template <class T, class Predicate>
Ref<T> findRecord(const RecordList<T>& list, Predicate matches) {
  for (const auto& record : list) {
    if (record && matches(*record)) return record;
  }
  return nullptr;
}

/// The position of the first record whose `field` is `value`, or the end.
template <class List, class Field, class Key>
auto positionOf(List& list, Field field, Key value) {
  return std::ranges::find_if(
      list, [&](const auto& record) { return record && (*record).*field == value; });
}

/// The first record whose `field` is `value`, if any.
template <class T, class Field, class Key>
Ref<T> findRecord(const RecordList<T>& list, Field field, Key value) {
  const auto position = positionOf(list, field, value);
  return position != list.end() ? *position : nullptr;
}

/// Removes the first record whose `field` is `value`, if any.
template <class T, class Field, class Key>
void eraseRecord(RecordList<T>& list, Field field, Key value) {
  const auto position = positionOf(list, field, value);
  if (position != list.end()) list.erase(position);
}

/// Puts `record` in the place of the first whose `field` is `value`. False if there is none.
template <class T, class Field, class Key>
bool replaceRecord(RecordList<T>& list, Field field, Key value, const Ref<T>& record) {
  const auto position = positionOf(list, field, value);
  if (position == list.end()) return false;
  *position = record;
  return true;
}

/// Absent for an index out of range.
template <class T>
Ref<T> recordAt(const RecordList<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// An index right after the last slot appends. Any other that is out of range is ignored.
template <class T>
void storeRecordAt(RecordList<T>& list, int index, const Ref<T>& record) {
  if (index == std::ssize(list)) list.emplace_back();
  if (index >= 0 && index < std::ssize(list)) list[index] = record;
}

template <class Id>
bool containsId(const std::vector<Id>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

inline Ref<IntInt> makeIntInt(int first, int second) {
  auto pair = make<IntInt>();
  pair->iVal1 = first;
  pair->iVal2 = second;
  return pair;
}

}  // namespace pelor
