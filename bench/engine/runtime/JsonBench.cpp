/*
 * Times the parsing of large JSON arrays of tiny items and reports the peak heap use. The text is
 * built first, and each parsed result is freed before the next parse begins.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/runtime/Json.h"

namespace pelor {
namespace {

/// "[" + `item` + "," + `item` … "]", as long as `bytes` or a little longer.
std::string arrayOf(std::string_view item, std::size_t bytes) {
  std::string text = "[";
  // Room for the worst overshoot. With "{}" the text grows by 3 from 3, so for 1,048,576 bytes it
  // stops at 1,048,578, and the closing bracket makes 1,048,579.
  text.reserve(bytes + item.size() + 2);
  text += item;
  while (text.size() < bytes) {
    text += ',';
    text += item;
  }
  return text + "]";
}

void readOf(benchmark::State& state, const std::string& text) {
  // The peak is reset after the text has been built, and the bytes in use are subtracted below, so
  // the text itself is not part of the figure.
  bench::resetHeapPeak();
  const std::size_t before = bench::heapBytes();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.counters["heap_peak_mb"] = static_cast<double>(bench::heapPeakBytes() - before) / 1e6;
}

void readSmallObjects(benchmark::State& state) {
  bench::describe(state, "reading 1 MiB of [{},{},…], a web reply of the largest server list",
                  {"real_ms <= 250", "heap_peak_mb"});
  readOf(state, arrayOf("{}", 1 << 20));
}
BENCHMARK(readSmallObjects)->Unit(benchmark::kMillisecond);

void readLargestReply(benchmark::State& state) {
  bench::describe(state, "reading 16 MiB of [0,0,…], the largest web reply",
                  {"real_ms <= 3000", "heap_peak_mb <= 650"});
  readOf(state, arrayOf("0", 16 << 20));
}
BENCHMARK(readLargestReply)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
