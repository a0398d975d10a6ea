#pragma once

#include <cstddef>

namespace benchmark {
class State;
}

namespace pelor::bench {

/// How often this thread has called operator new.
std::size_t allocationCount();

/// What operator new has handed out to all threads and not had back, in bytes: the client's own
/// heap, with that of the C++ libraries (the software renderer's shader compiler among them), but
/// without what C libraries such as the graphics driver take with malloc.
std::size_t heapBytes();
/// The most of it at any moment since the last `resetHeapPeak`.
std::size_t heapPeakBytes();
void resetHeapPeak();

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
