#pragma once

#include <cstddef>

namespace benchmark {
class State;
}

namespace pelor::bench {

/// How often this thread has called operator new.
std::size_t allocationCount();

/// Reports the allocations made in its scope as the counter "allocations", for each iteration.
class CountAllocations {
 public:
  explicit CountAllocations(benchmark::State& state) : state_(state) {}
  ~CountAllocations();

 private:
  benchmark::State& state_;
  std::size_t start_ = allocationCount();
};

}  // namespace pelor::bench
