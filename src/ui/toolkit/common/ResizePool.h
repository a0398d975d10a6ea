#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor {

/// Brings a list of reusable objects to `size`: disposes those too many, or appends what `makeOne`
/// returns.
template <class T, class Make>
void resizePool(std::vector<Ref<T>>& pool, std::size_t size, Make makeOne) {
  for (; pool.size() > size; pool.pop_back()) pool.back()->dispose();
  while (pool.size() < size) pool.push_back(makeOne());
}

}  // namespace pelor
