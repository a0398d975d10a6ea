#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/app/AtRest.h"
#include "bench/app/WindowRows.h"
#include "bench/support/Allocations.h"
#include "bench/support/Clocks.h"
#include "bench/support/Targets.h"
#include "engine/base/Strings.h"
#include "engine/render/TextureTally.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

double megabytes(std::size_t bytes) {
  return static_cast<double>(bytes) / kMegabyte;
}

/// What the renderer holds, to stderr with the programs' output.
void listTextures(const std::string& shown) {
  std::fprintf(stderr, "Live textures in %s:\n", shown.c_str());
  for (const TextureTally::Entry& entry : TextureTally::live()) {
    const std::string name = entry.name.substr(0, entry.name.find(',', 60));
    std::fprintf(stderr, "  %6.2f MB  %4d x %-4d  %s\n", megabytes(entry.bytes), entry.width,
                 entry.height, name.empty() ? "unnamed" : name.c_str());
  }
}

/// What opening a window once cost, in ms.
struct Opening {
  double ownCpu = 0;
  double wall = 0;
  /// Of all threads: the decoders', the driver's and the rest of the process's with this one's.
  double processCpu = 0;
};

/// From the call that opens the window to its first drawn frame: building it, the sandbox's answers
/// to what it asks on the way (which the same thread serves), its pictures from the caches or read
/// and decoded from the pool files, one frame of the stage, and the draw through the GL device up
/// to the last command. The driver's threads rasterize after that, as a GPU would, and are not
/// waited for.
Opening open(Journey& journey, const WindowBenchRow& row) {
  const double cpu = bench::threadMillis();
  const double process = bench::processMillis();
  const double wall = bench::wallMillis();
  openRow(row);
  journey.runtime.settle();
  journey.stage.advanceFrames();
  journey.stage->render();
  return {bench::threadMillis() - cpu, bench::wallMillis() - wall,
          bench::processMillis() - process};
}

/// Opens a window from the veteran's hall, as the hall's buttons do, once with nothing of it
/// cached, its pictures read from the pool files, and then again and again, back in the hall
/// between. `row.shows` is a text that the window must show in that first frame, so that a window
/// that fills in later frames fails rather than looking quick. Targets: cached, 8 ms of this
/// thread's own time and 16 ms of the wall's; the first opening, 150 ms of the wall's.
///
/// The first opening also gives what the window brings: the rise of the renderer's live textures
/// and of the heap from the hall to the window shown for a second, and the highest that the
/// textures went above what the hall holds, which no window may raise by more than
/// `row.riseMegabytes` (8 MB, the gamble's 20 MB aside: docs/benchmarks.md says why), nor take
/// above 64 MB. The heap includes the sandbox's, which runs in the same process, so its rise alone
/// is shown.
void openWindow(benchmark::State& state, const WindowBenchRow& row) {
  Journey journey;
  enterHall(journey, row);
  const std::string shows = row.showsInGame ? row.showsInGame() : std::string(row.shows);
  // The peak is the process's, and an earlier benchmark's hall went higher.
  TextureTally::resetPeak();
  const std::size_t hallTextures = TextureTally::liveBytes();
  const std::size_t hallHeap = bench::heapBytes();
  static bool hallListed = false;
  if (!std::exchange(hallListed, true)) listTextures("the hall");
  const Opening first = open(journey, row);
  journey.wait(1);
  journey.stage->render();
  state.counters["first_own_cpu_ms"] = first.ownCpu;
  state.counters["first_wall_ms"] = first.wall;
  state.counters["first_process_cpu_ms"] = first.processCpu;
  state.counters["textures_in_hall_mb"] = megabytes(hallTextures);
  state.counters["textures_rise_mb"] =
      megabytes(TextureTally::liveBytes()) - megabytes(hallTextures);
  state.counters["heap_rise_mb"] = megabytes(bench::heapBytes()) - megabytes(hallHeap);
  state.counters["textures_peak_mb"] = megabytes(TextureTally::peakBytes());
  state.counters["textures_peak_rise_mb"] = megabytes(TextureTally::peakBytes() - hallTextures);
  listTextures(fmt::format("window {}", row.id));
  backToHall(journey);

  double ownCpu = 0;
  double slowest = 0;
  double wall = 0;
  int count = 0;
  bool filled = true;
  for (auto _ : state) {
    const Opening opening = open(journey, row);
    state.SetIterationTime(opening.wall / 1e3);
    ownCpu += opening.ownCpu;
    wall += opening.wall;
    slowest = std::max(slowest, opening.ownCpu);
    ++count;
    // Left as it is when it lacks its text, for the error to tell what it shows.
    filled = filled && (shows.empty() || test::shows(shows));
    if (filled) backToHall(journey);
  }
  if (!filled) {
    const std::string seen = join(visibleTexts(), " / ");
    state.SkipWithError(("the first frame lacked \"" + shows + "\", showing " + seen).c_str());
  }
  const std::string rise = fmt::format("textures_peak_rise_mb <= {}", row.riseMegabytes);
  bench::describe(state, "a window opened from the hall to its first frame, assets cached",
                  {"own_cpu_ms <= 8", "wall_ms <= 16", "first_wall_ms <= 150", "first_own_cpu_ms",
                   "first_process_cpu_ms", "textures_peak_mb <= 64", rise, "textures_in_hall_mb",
                   "textures_rise_mb", "heap_rise_mb"});
  state.counters["own_cpu_ms"] = ownCpu / count;
  state.counters["wall_ms"] = wall / count;
  state.counters["slowest_own_cpu_ms"] = slowest;
}

/// Frames of the window shown, two seconds after its opening, while nothing happens.
void windowAtRest(benchmark::State& state, const WindowBenchRow& row) {
  Journey journey;
  enterHall(journey, row);
  openRow(row);
  journey.wait(2);
  journey.stage->render();
  framesAtRest(state, journey, "a frame of a window at rest, own CPU");
}

/// A window of the table that no row opens fails, so that a window added later has its row.
void missingRow(benchmark::State& state, int id) {
  for (auto _ : state) {
  }
  state.SkipWithError(fmt::format("window {} of the table has no row here", id).c_str());
}

[[maybe_unused]] const bool registered = [] {
  std::set<int> benched;
  for (const WindowBenchRow& row : windowBenchRows()) {
    benched.insert(row.id);
    benchmark::RegisterBenchmark(fmt::format("openWindow/{}", row.name).c_str(), openWindow, row)
        ->Iterations(30)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(fmt::format("windowAtRest/{}", row.name).c_str(), windowAtRest,
                                 row)
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);
  }
  for (const WindowRow& window : WindowTable::menu()) {
    if (!benched.contains(window.id))
      benchmark::RegisterBenchmark(fmt::format("openWindow/window{}", window.id).c_str(),
                                   missingRow, window.id)
          ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace pelor::test
