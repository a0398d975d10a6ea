/*
 * Times an event dispatched to one listener and sets it against a plain std::function call that
 * does the same work, raising a counter. The first two benchmarks give a figure for each side
 * alone; the third alternates both within one run and reports their ratio. Making the objects and
 * adding the listener happen before the loops, so they are not timed.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/base/EventDispatcher.h"

namespace pelor {
namespace {

struct Counter : Object {
  void count() { ++calls; }
  long calls = 0;
};

void bareFunctionCall(benchmark::State& state) {
  const auto counter = make<Counter>();
  // The lambda holds a bare pointer, so a call touches no reference count. `counter` has to
  // outlive `function`, which the order of declaration ensures.
  std::function<void()> function = [target = counter.get()] { target->count(); };
  benchmark::DoNotOptimize(function);
  for (auto _ : state) function();
  bench::describe(state, "one call of a std::function, the yardstick");
}
BENCHMARK(bareFunctionCall);

void eventToOneListener(benchmark::State& state) {
  bench::describe(state, "an event dispatched to one listener", {"allocations <= 0"});
  const auto counter = make<Counter>();
  const auto dispatcher = make<EventDispatcher>();
  dispatcher->on(Event::Change, counter, &Counter::count);

  const bench::CountAllocations allocations(state);
  for (auto _ : state) dispatcher->dispatch(Event::Change);
}
BENCHMARK(eventToOneListener);

template <class Work>
double nanosecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns a thousand calls at a time, so that other load on the machine slows both
/// alike; the figure is the median of the batches' ratios.
void eventAgainstBareCall(benchmark::State& state) {
  bench::describe(state, "the same, taking turns with a bare std::function call",
                  {"timesBareCall <= 5"});
  constexpr int kBatch = 1000;
  const auto counter = make<Counter>();
  std::function<void()> function = [target = counter.get()] { target->count(); };
  benchmark::DoNotOptimize(function);
  const auto dispatcher = make<EventDispatcher>();
  dispatcher->on(Event::Change, counter, &Counter::count);

  std::vector<double> ratios;
  for (auto _ : state) {
    const double bare = nanosecondsOf([&] {
      for (int i = 0; i < kBatch; ++i) function();
    });
    const double event = nanosecondsOf([&] {
      for (int i = 0; i < kBatch; ++i) dispatcher->dispatch(Event::Change);
    });
    // Manual time is given in seconds and covers the dispatching half alone. A batch that takes
    // 30,000 ns is shown as 30 us, which reads directly as 30 ns per dispatch.
    state.SetIterationTime(event / 1e9);
    ratios.push_back(event / bare);
  }
  // Only the middle element has to land in its place. With an even count it is the upper of the
  // two middle ratios: index 2 of four.
  std::ranges::nth_element(ratios, ratios.begin() + ratios.size() / 2);
  state.counters["timesBareCall"] = ratios[ratios.size() / 2];
}
BENCHMARK(eventAgainstBareCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelor
