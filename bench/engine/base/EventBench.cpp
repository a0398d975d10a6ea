#include <functional>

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
  std::function<void()> function = [target = counter.get()] { target->count(); };
  benchmark::DoNotOptimize(function);
  for (auto _ : state) function();
  bench::describe(state, "one call of a std::function, the yardstick");
}
BENCHMARK(bareFunctionCall);

void eventToOneListener(benchmark::State& state) {
  bench::describe(state, "an event dispatched to one listener",
                  {"allocations <= 0", "cpu_ms <= 5 x bareFunctionCall"});
  const auto counter = make<Counter>();
  const auto dispatcher = make<EventDispatcher>();
  dispatcher->on(Event::Change, counter, &Counter::count);

  const bench::CountAllocations allocations(state);
  for (auto _ : state) dispatcher->dispatch(Event::Change);
}
BENCHMARK(eventToOneListener);

}  // namespace
}  // namespace pelor
