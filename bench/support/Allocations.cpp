#include "bench/support/Allocations.h"

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace pelor::bench {

std::size_t allocationCount() {
  return allocations;
}

CountAllocations::~CountAllocations() {
  const auto made = static_cast<double>(allocationCount() - start_);
  state_.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace pelor::bench
