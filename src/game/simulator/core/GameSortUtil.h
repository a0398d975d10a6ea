#pragma once

#include <cstddef>
#include <utility>

namespace pelor::sim::GameSortUtil {

/// The sort for every order that decides a fight: a bubble sort, as on the server.
///
/// `mayStayAhead(a, b)` is true for equal keys, which keeps their order. It is therefore not a
/// strict order, and must never be given to `std::sort`.
template <class List, class Predicate>
void sort(List& list, Predicate mayStayAhead) {
  for (std::size_t unsorted = list.size(); unsorted > 1; --unsorted) {
    for (std::size_t i = 0; i + 1 < unsorted; ++i) {
      if (!mayStayAhead(list[i], list[i + 1])) std::swap(list[i], list[i + 1]);
    }
  }
}

}  // namespace pelor::sim::GameSortUtil
