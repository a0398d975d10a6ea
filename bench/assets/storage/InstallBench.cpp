/*
 * Compares the program's own first install with curl and xz fetching and unpacking the same pool
 * files. The content is generated once, held in memory and served over HTTP from a second thread
 * of this process. Each iteration runs the two installs one after the other in one temporary
 * folder and then deletes it. The reported time is the program's own, while the target is on the
 * ratio of the two totals.
 */
#include <chrono>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "assets/storage/MobileVersionedStorageProvider.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "bench/support/Targets.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "tools/content/formats/ServerFiles.h"

namespace pelor {
namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 1000;

struct QuietTrace : TraceSink {
  void write(TraceKind, std::string_view) override {}
};

// Stands in for the update screen. The confirm methods return without using their Answer, so an
// install that waited for one would not go on. A reported error aborts the process, so a failed
// install cannot pass for a quick one.
struct NoScreen : Object, IUpdaterUI {
  void reportErrorInfo(const std::string&) override { std::abort(); }
  void updateProgressText(const std::string&) override {}
  void confirmAppUpdate(bool, Answer) override {}
  void confirmResUpdate(std::int32_t, std::uint32_t, Answer) override {}
  void confirmAppUpdateRestart(Answer) override {}
  void forceAppstoreUpdate(const std::string&) override {}
  void beginResUpdate(std::uint32_t, std::uint32_t, Answer) override {}
  void showResUpdateProgress(const std::string&, std::uint32_t, std::uint32_t) override {}
  void updateFileProgress(const std::string&, double, double) override {}
  void updateDownloadProgress(const std::string&, double, double) override {}
  bool isComplete() const override { return true; }
};

/// Files of 4 to 64 KB that pack to about half.
content::ServerFiles makeContent() {
  // Default-seeded, so every run makes the same sizes and bytes.
  std::minstd_rand random;
  std::vector<content::PoolFile> pool;
  for (int i = 0; i < kFileCount; ++i) {
    // The remainder is at most 61439, so sizes run from 4096 to 65535 bytes.
    Bytes data(4096 + random() % 61440);
    // Values of 0 to 15 leave four of each byte's eight bits random, which is why the data packs
    // to about half.
    for (std::uint8_t& byte : data) byte = random() % 16;
    pool.push_back(content::PoolFile::of(data, {{std::to_string(i)}}));
  }
  return content::layOutServer(std::move(pool), "bench.desktop", "1");
}

// Runs one install to its end: loop.run() holds the caller until the callback given to
// detectUpdate stops the loop. The callback refers to the loop, which is declared first and so
// outlives the storage.
void install(const fs::path& home, const std::string& root) {
  EventLoop loop;
  const Folders folders({.home = home, .install = home});
  writeFile(home / "settings.txt", asBytes("PLATFORM=desktop\nCDN_ROOT=" + root));
  const auto application = make<Application>(ApplicationDescriptor{"bench", "1", "1", ""});
  const auto storage = make<MobileVersionedStorageProvider>();
  storage->setui(make<NoScreen>());
  storage->detectUpdate({storage, [&] { loop.stop(); }});
  loop.run();
}

void installWithCurlAndXz(const fs::path& home, const std::string& root,
                          const content::ServerFiles& served) {
  std::string list;
  for (const auto& [path, bytes] : served.files) {
    // Adding "ma" saves a .lz file as .lzma, a suffix that xz accepts and strips when it unpacks:
    // a.lz arrives as a.lzma and ends up as a.
    if (path.ends_with(".lz")) list += fmt::format("url={0}/{1}\noutput={1}ma\n", root, path);
  }
  writeFile(home / "list", asBytes(list));
  const std::string command = fmt::format(
      "cd '{}' && curl --no-progress-meter --fail --noproxy '*' --parallel --parallel-max 5 "
      "--create-dirs --config list && xz --decompress --no-warn zpool/*/*.lzma",
      home.string());
  // The command runs in a child shell, so its cd leaves this process's folder alone. With
  // --no-warn, a mere warning from xz does not change its exit status and so does not throw here.
  if (std::system(command.c_str()) != 0) throw Error("curl or xz failed");
}

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void firstInstall(benchmark::State& state) {
  bench::describe(state, "a first install of 1,000 pool files, against curl and xz",
                  {"timesCurlAndXz <= 1.5"});
  const QuietTrace quiet;
  const content::ServerFiles served = makeContent();
  httplib::Server server;
  server.set_tcp_nodelay(true);
  server.Get("/en/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
    // The part of the path after /en/ is the key into the served files.
    response.body = asText(served.files.at(request.matches[1]));
  });
  // Bound before the serving thread starts, because the system picks the port and the URL needs
  // it.
  const auto root = fmt::format("http://127.0.0.1:{}/en", server.bind_to_any_port("127.0.0.1"));
  const std::jthread serving([&] { server.listen_after_bind(); });

  const fs::path home = fs::temp_directory_path() / fmt::format("pelor-bench-{}", getpid());
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    const double seconds = secondsOf([&] { install(home, root); });
    state.SetIterationTime(seconds);
    ours += seconds;
    theirs += secondsOf([&] { installWithCurlAndXz(home, root, served); });
    // Without this, the next iteration would find the files of the last one and no longer be a
    // first install.
    deletePath(home);
  }
  // A ratio of sums: 3 s against 2 s gives 1.5, just within the target.
  state.counters["timesCurlAndXz"] = ours / theirs;
  // Makes the serving thread's call return; the jthread joins on destruction and would otherwise
  // wait for ever.
  server.stop();
}
BENCHMARK(firstInstall)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
