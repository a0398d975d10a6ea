#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/render/TextureTally.h"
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

/// The resident memory now, in MB, read more cheaply than from the status file, for each frame.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

constexpr double kMegabyte = 1024.0 * 1024.0;
/// Of the frames of a fight, one in so many is drawn: ten a second.
constexpr int fightFramesPerDraw = 6;

/// A texture's name as the listing shows it: an atlas page is named by the pictures that it
/// holds, so the first of them and how many there are.
std::string shortName(const std::string& name) {
  if (name.empty()) return "unnamed";
  const auto comma = name.find(',');
  if (comma == std::string::npos) return name;
  const auto more = std::count(name.begin(), name.end(), ',') - 1;
  return more > 0 ? fmt::format("{} and {} more", name.substr(0, comma), more)
                  : name.substr(0, comma);
}

/// The highest that the renderer's live textures and the heap have been, and during which step of
/// the session: the window shown or the fight under way, or the opening of that window, as the
/// peaks are read while each window is up and in every frame of a fight.
class Peaks {
 public:
  Peaks() { reset(); }

  void reset() {
    TextureTally::resetPeak();
    bench::resetHeapPeak();
    textures_ = TextureTally::peakBytes();
    heap_ = bench::heapPeakBytes();
    texturesIn_ = heapIn_ = "the hall";
  }

  void sample(const std::string& step) {
    if (TextureTally::peakBytes() > textures_) {
      textures_ = TextureTally::peakBytes();
      texturesIn_ = step;
      atPeak_ = TextureTally::live();
    }
    if (bench::heapPeakBytes() > heap_) {
      heap_ = bench::heapPeakBytes();
      heapIn_ = step;
    }
  }

  double texturesMegabytes() const { return static_cast<double>(textures_) / kMegabyte; }
  double heapMegabytes() const { return static_cast<double>(heap_) / kMegabyte; }
  const std::string& texturesIn() const { return texturesIn_; }
  const std::string& heapIn() const { return heapIn_; }

  /// What was live when the texture peak was read, to stderr with the programs' output.
  void list() const {
    std::fprintf(stderr, "Live textures when their peak was read, in %s:\n", texturesIn_.c_str());
    for (const TextureTally::Entry& entry : atPeak_) {
      std::fprintf(stderr, "  %6.2f MB  %4d x %-4d  %s\n",
                   static_cast<double>(entry.bytes) / kMegabyte, entry.width, entry.height,
                   shortName(entry.name).c_str());
    }
  }

 private:
  std::size_t textures_ = 0;
  std::size_t heap_ = 0;
  std::string texturesIn_;
  std::string heapIn_;
  std::vector<TextureTally::Entry> atPeak_;
};

/// The most resident memory seen, and what made it up then: what the allocator had handed out in
/// its heaps (small blocks, the graphics driver's among them) and in blocks mapped on their own
/// (large ones, such as a software renderer's textures), what it kept of freed memory, the heap as
/// operator new counts it, and the live textures as the renderer counts them. So what the C
/// libraries hold is the allocator's less the heap. Read at the same steps as `Peaks`.
class ResidentPeak {
 public:
  void sample(const std::string& step) {
    const double resident = residentMegabytes();
    if (resident <= resident_) return;
    resident_ = resident;
    step_ = step;
    const struct mallinfo2 info = mallinfo2();
    inHeaps_ = static_cast<double>(info.uordblks) / kMegabyte;
    mapped_ = static_cast<double>(info.hblkhd) / kMegabyte;
    keptFree_ = static_cast<double>(info.fordblks) / kMegabyte;
    heap_ = static_cast<double>(bench::heapBytes()) / kMegabyte;
    textures_ = static_cast<double>(TextureTally::liveBytes()) / kMegabyte;
  }

  void report(benchmark::State& state) const {
    state.counters["rss_sampled_peak_mb"] = resident_;
    state.counters["malloc_heaps_at_rss_peak_mb"] = inHeaps_;
    state.counters["malloc_mapped_at_rss_peak_mb"] = mapped_;
    state.counters["malloc_free_at_rss_peak_mb"] = keptFree_;
    state.counters["heap_at_rss_peak_mb"] = heap_;
    state.counters["textures_at_rss_peak_mb"] = textures_;
  }
  const std::string& step() const { return step_; }

 private:
  double resident_ = 0;
  std::string step_ = "the hall";
  double inHeaps_ = 0;
  double mapped_ = 0;
  double keptFree_ = 0;
  double heap_ = 0;
  double textures_ = 0;
};

/// The veteran's long session: 200 window openings, 50 fights of each kind and 20 reconnections,
/// drawn through GL and shown while each window is up and ten times a second in each fight. Without
/// a GPU, Mesa draws on the processor and keeps the textures in the process, as it does for a
/// player without one. The sandbox runs in a process of its own, as in real play, so the figure is
/// the peak resident memory of the client's process, with the resident memory at points on the way
/// and what made it up at its most. Target: 250 MB. Beside it, what is the client's own on any
/// driver, from the first picture on: the renderer's live textures as it counts them, at most
/// 64 MB, and the heap as operator new counts it, at most 40 MB, each at its peak and with the step
/// in which it was reached (docs/benchmarks.md says why those figures). With the argument 0 nothing
/// is drawn, which tells the renderer's share from the rest; it is registered first so that it runs
/// first, as the peak is the process's and never comes down.
void longSessionPeakMemory(benchmark::State& state) {
  const bool draws = state.range(0) != 0;
  std::string where;
  for (auto _ : state) {
    SandboxProcess servers(buildPath("content/server"));
    ClientJourney journey;
    journey.runtime.keepInStep(&servers);
    journey.writeSettings(servers.settingsText());
    journey.enterAsVeteran();
    state.counters["rss_in_game_mb"] = statusMegabytes("VmRSS");
    state.counters["files_in_game_mb"] = fileBackedMegabytes();
    state.counters["malloc_in_game_mb"] = mallocMegabytes();
    LongRun run(
        journey, [&] { servers.dropConnections(); },
        [&](const std::string& line) { servers.act(line); });
    // While each window is up and in every frame of a fight, drawn or not.
    Peaks peaks;
    ResidentPeak resident;
    double mostMalloc = 0;
    int fights = 0;
    bool fighting = false;
    const auto sampleWindow = [&] {
      fighting = false;
      mostMalloc = std::max(mostMalloc, mallocMegabytes());
      peaks.sample(run.walk().shown());
      resident.sample(run.walk().shown());
    };
    const auto sampleFight = [&] {
      if (!std::exchange(fighting, true)) ++fights;
      mostMalloc = std::max(mostMalloc, mallocMegabytes());
      const std::string step = fmt::format("fight {}", fights);
      peaks.sample(step);
      resident.sample(step);
    };
    std::function<void()> shown = sampleWindow;
    std::function<void()> fight = sampleFight;
    if (draws) {
      // The first picture gives the stage a GL device, which then draws every frame. Until then
      // the decoded pictures wait in the heap for a device, which the game has from its start.
      journey.stage.picture();
      state.counters["rss_drawn_mb"] = statusMegabytes("VmRSS");
      peaks.reset();
      // Each frame drawn is shown, as the game's window swaps it. Unshown, the software renderer
      // went on gathering the commands of frame after frame until they filled its buffers, which
      // a player's never does: up to 50 MB more at the peak.
      const auto draw = [&] {
        if (journey.stage->render()) journey.stage.present();
      };
      shown = [&, draw] {
        draw();
        sampleWindow();
      };
      // A fight's art is uploaded in its first frames; later frames draw the same, so one in
      // `fightFramesPerDraw` is drawn.
      fight = [&, draw, frame = 0]() mutable {
        if (frame++ % fightFramesPerDraw == 0) draw();
        sampleFight();
      };
    }
    run.walk().whileShown = shown;
    run.whileFighting = fight;
    run.round();
    state.counters["rss_after_round_mb"] = statusMegabytes("VmRSS");
    state.counters["malloc_after_round_mb"] = mallocMegabytes();
    run.play({.openings = 200, .fights = 50, .reconnects = 20});
    state.counters["rss_at_end_mb"] = statusMegabytes("VmRSS");
    state.counters["files_at_end_mb"] = fileBackedMegabytes();
    state.counters["malloc_at_end_mb"] = mallocMegabytes();
    state.counters["malloc_peak_mb"] = mostMalloc;
    state.counters["textures_peak_mb"] = peaks.texturesMegabytes();
    state.counters["textures_at_end_mb"] =
        static_cast<double>(TextureTally::liveBytes()) / kMegabyte;
    state.counters["heap_peak_mb"] = peaks.heapMegabytes();
    state.counters["heap_at_end_mb"] = static_cast<double>(bench::heapBytes()) / kMegabyte;
    resident.report(state);
    if (draws) peaks.list();
    where = fmt::format("; textures at their most in {}, the heap in {}, the resident size in {}",
                        peaks.texturesIn(), peaks.heapIn(), resident.step());
  }
  state.counters["peak_rss_mb"] = statusMegabytes("VmHWM");
  if (draws) {
    bench::describe(state, "peak memory of a long session, drawn by the software renderer" + where,
                    {"peak_rss_mb <= 250", "textures_peak_mb <= 64", "heap_peak_mb <= 40"});
  } else {
    bench::describe(state, "the same, not drawn");
  }
}
BENCHMARK(longSessionPeakMemory)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace pelor::test
