#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace pelor {

namespace detail {

template <class T, class Before>
void mergeSort(std::vector<T>& items, std::vector<T>& scratch, std::size_t begin, std::size_t end,
               Before& before) {
  if (end - begin < 2) return;
  const std::size_t middle = begin + (end - begin) / 2;
  mergeSort(items, scratch, begin, middle, before);
  mergeSort(items, scratch, middle, end, before);

  // Copied, not moved: if a comparison throws, no item is lost.
  scratch.clear();
  for (std::size_t left = begin, right = middle; left < middle || right < end;) {
    const bool takeRight = left == middle || (right < end && before(items[right], items[left]));
    scratch.push_back(items[takeRight ? right++ : left++]);
  }
  std::move(scratch.begin(), scratch.end(), items.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace detail

/// A stable merge sort that is safe with any comparison, unlike std::sort, which may run out of
/// bounds unless it gets a strict weak order. `before(a, b)` says that a must precede b.
///
/// A caller that sorts every frame keeps `scratch`, so that nothing is allocated.
template <class T, class Before>
void stableSort(std::vector<T>& items, Before before, std::vector<T>& scratch) {
  detail::mergeSort(items, scratch, 0, items.size(), before);
  scratch.clear();
}

template <class T, class Before>
void stableSort(std::vector<T>& items, Before before) {
  std::vector<T> scratch;
  stableSort(items, std::move(before), scratch);
}

}  // namespace pelor
