/*
 * Replaces the program's global operator new and delete to keep two tallies: a count of calls for
 * each thread, and the bytes held by all threads with their peak. CountAllocations reads the first
 * at both ends of its scope.
 */
#include "bench/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

thread_local std::size_t allocations = 0;
// Of all threads: what operator new has handed out and not had back, and the most of it.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapMost{0};

// Counts the block's usable size, which may exceed the request; release subtracts the same
// measure, so a freed block cancels out.
void noteAllocated(void* memory) {
  const std::size_t size = malloc_usable_size(memory);
  const std::size_t now = heapNow.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t most = heapMost.load(std::memory_order_relaxed);
  // A failed exchange reloads most, so the loop ends once this thread's figure is stored or
  // another has stored one as high.
  while (now > most && !heapMost.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
  }
}

void release(void* memory) {
  if (!memory) return;
  heapNow.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would be taken here for a lack of memory.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    noteAllocated(memory);
    return memory;
  }
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  release(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  release(memory);
}

namespace pelor::bench {

std::size_t allocationCount() {
  return allocations;
}

std::size_t heapBytes() {
  return heapNow.load(std::memory_order_relaxed);
}

std::size_t heapPeakBytes() {
  return heapMost.load(std::memory_order_relaxed);
}

void resetHeapPeak() {
  // The peak restarts from what is still held, not from zero.
  heapMost.store(heapBytes(), std::memory_order_relaxed);
}

CountAllocations::~CountAllocations() {
  const auto made = static_cast<double>(allocationCount() - start_);
  // Averaged over iterations: 300 calls in 100 iterations show as 3.
  state_.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace pelor::bench
