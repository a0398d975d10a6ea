#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/Targets.h"
#include "tests/support/base/Folders.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"
#include "tests/support/journey/SandboxProcess.h"

namespace pelor::test {
namespace {

/// A line of /proc/self/status in MB, such as the peak resident size "VmHWM".
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

/// The resident memory of mapped files, which is mostly code, in MB.
double fileBackedMegabytes() {
  std::ifstream maps("/proc/self/smaps");
  double kilobytes = 0;
  bool isFile = false;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "Rss:") {
      double size = 0;
      words >> size;
      if (isFile) kilobytes += size;
    } else if (!first.ends_with(':')) {
      // A mapping's first line: address, permissions, offset, device, inode, path.
      std::string skipped;
      std::string path;
      words >> skipped >> skipped >> skipped >> skipped >> path;
      isFile = path.starts_with('/');
    }
  }
  return kilobytes / 1024;
}

/// What the allocator has handed out and not had back, in MB: the heaps of all threads and the
/// blocks mapped on their own.
double mallocMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// The veteran's long session: 200 window openings, 50 fights and 20 reconnections, drawn through
/// GL while each window is up and every frame of each fight. Without a GPU, Mesa draws on the
/// processor and keeps the textures in the process, as it does for a player without one. The
/// sandbox runs in a process of its own, as in real play, so the figure is the peak resident
/// memory of the client's process, with the resident memory at points on the way. Target:
/// 250 MB. With the argument 0 nothing is drawn, which tells the renderer's share from the rest;
/// it is registered first so that it runs first, as the peak is the process's and never comes
/// down.
void longSessionPeakMemory(benchmark::State& state) {
  const bool draws = state.range(0) != 0;
  for (auto _ : state) {
    SandboxProcess servers(buildPath("content/server"));
    ClientJourney journey;
    journey.runtime.keepInStep(&servers);
    journey.writeSettings(servers.settingsText());
    journey.enterAsVeteran();
    state.counters["rss_in_game_mb"] = statusMegabytes("VmRSS");
    state.counters["files_in_game_mb"] = fileBackedMegabytes();
    state.counters["malloc_in_game_mb"] = mallocMegabytes();
    LongRun run(journey, [&] { servers.dropConnections(); });
    // While each window is up and in every frame of a fight, drawn or not.
    double mostMalloc = 0;
    std::function<void()> step = [&] { mostMalloc = std::max(mostMalloc, mallocMegabytes()); };
    if (draws) {
      // The first picture gives the stage a GL device, which then draws every frame.
      journey.stage.picture();
      state.counters["rss_drawn_mb"] = statusMegabytes("VmRSS");
      step = [&, sample = step] {
        journey.stage->render();
        sample();
      };
    }
    run.walk().whileShown = step;
    run.whileFighting = step;
    run.round();
    state.counters["rss_after_round_mb"] = statusMegabytes("VmRSS");
    state.counters["malloc_after_round_mb"] = mallocMegabytes();
    run.play({.openings = 200, .fights = 50, .reconnects = 20});
    state.counters["rss_at_end_mb"] = statusMegabytes("VmRSS");
    state.counters["files_at_end_mb"] = fileBackedMegabytes();
    state.counters["malloc_at_end_mb"] = mallocMegabytes();
    state.counters["malloc_peak_mb"] = mostMalloc;
  }
  state.counters["peak_rss_mb"] = statusMegabytes("VmHWM");
  bench::describe(state,
                  draws ? "peak memory of a long session, drawn by the software renderer"
                        : "the same, not drawn",
                  draws ? std::initializer_list<std::string_view>{"peak_rss_mb <= 250"}
                        : std::initializer_list<std::string_view>{});
}
BENCHMARK(longSessionPeakMemory)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace pelor::test
