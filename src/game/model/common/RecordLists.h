#pragma once

#include <algorithm>
#include <vector>

#include "game/records/ObjBase.h"

// Searches in lists from the server, whose slots may be absent.
namespace pelor {

template <class T, class Predicate>
Ref<T> findRecord(const RecordList<T>& records, Predicate matches) {
  for (const auto& record : records) {
    if (record && matches(*record)) return record;
  }
  return nullptr;
}

template <class T, class Predicate>
RecordList<T> filterRecords(const RecordList<T>& records, Predicate matches) {
  RecordList<T> found;
  for (const auto& record : records) {
    if (record && matches(*record)) found.push_back(record);
  }
  return found;
}

template <class T>
RecordList<T> presentRecords(const RecordList<T>& records) {
  return filterRecords(records, [](const T&) { return true; });
}

/// Absent for an index out of range.
template <class T>
Ref<T> recordAt(const RecordList<T>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

inline bool containsId(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace pelor
