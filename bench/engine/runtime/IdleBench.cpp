/*
 * Measures how much processor time the event loop uses while a connected client has nothing to do,
 * once without and once with a window. A local listener accepts the client's connection, a timer
 * ticks every 100 ms, and a timeout stops the loop after three seconds.
 */
#include <cstdlib>
#include <ctime>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/TcpListener.h"
#include "engine/runtime/window/Window.h"

namespace pelor {
namespace {

constexpr std::int64_t idleMillis = 3000;

/// Idles as a connected client does, with an open socket and its flush timer.
void measureIdling(benchmark::State& state, EventLoop& loop, std::string_view measured) {
  bench::describe(state, measured, {"corePercent <= 1"});
  const auto client = make<TcpSocket>();
  // Keeps a reference to the accepted end, so that the connection has an owner on both sides
  // during the run.
  Ref<TcpSocket> peer;
  const auto listener = make<TcpListener>(
      TcpListener::AcceptCallback(client, [&](Ref<TcpSocket> accepted) { peer = accepted; }));
  client->connect("127.0.0.1", listener->port());
  loop.setInterval(100, {client, [] {}});

  // std::clock counts the processor time of the process, so time spent asleep adds nothing.
  const std::clock_t before = std::clock();
  for (auto _ : state) {
    loop.setTimeout(idleMillis, {client, [&] { loop.stop(); }});
    loop.run();
  }
  const double busyMillis = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  // 15 ms of work in 3000 ms gives 0.5. The divisor is a single idle span, so the figure needs the
  // one iteration that both registrations ask for.
  state.counters["corePercent"] = 100 * busyMillis / idleMillis;
}

void idleLoop(benchmark::State& state) {
  EventLoop loop;
  measureIdling(state, loop, "a connected client idling, share of a core");
}
BENCHMARK(idleLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void idleLoopWithWindow(benchmark::State& state) {
  // The final 0 leaves a driver already set in the environment as it is. It has to be set before
  // the window is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  EventLoop loop;
  const auto window = make<Window>(WindowOptions{});
  measureIdling(state, loop, "the same with a window open");
}
BENCHMARK(idleLoopWithWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
