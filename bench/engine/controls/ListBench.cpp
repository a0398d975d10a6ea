/*
 * Measures the CPU cost of frames of a list, both scrolling and at rest, on a stage that is given
 * no device. Each benchmark builds a stage and a list of coloured plates, then advances time and
 * renders once per iteration. Scrolling runs with 50 and with 10,000 rows, since the cost should
 * hardly depend on the row count; the run at rest counts allocations instead.
 */
#include <ranges>

#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/controls/list/List.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace pelor {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr double rowHeight = 40;
constexpr double unitsPerFrame = 25;

template <bool uneven>
class PlateRow : public RowOf<int> {
 protected:
  void initialize() override { plate_ = add<Quad>(500, rowHeight); }
  void commitData() override {
    plate_->setColor(item());
    // The height follows from the item alone: items 0, 1 and 2 give 40, 50 and 60, and item 3 is
    // back at 40.
    if (uneven) plate_->setHeight(rowHeight + 10 * (item() % 3));
  }

 private:
  Ref<Quad> plate_;
};

template <class RowClass>
Ref<List> addList(Stage& stage, int rows) {
  const auto list = stage.add<List>({.width = 500, .height = 400});
  list->setRows<RowClass>(std::views::iota(0, rows));
  list->validate();
  return list;
}

/// One frame, without the GPU's share, of a list that runs from end to end and back.
template <bool uneven>
void scrollList(benchmark::State& state) {
  // Within a tenth of the cost with 50 rows, which the same program measures.
  const char* yardstick =
      uneven ? "cpu_ms <= 1.1 x scrollUnevenRows/50" : "cpu_ms <= 1.1 x scrollEqualRows/50";
  if (state.range(0) == 50) {
    bench::describe(state, uneven ? "a frame of a list of 50 rows of three heights, scrolling"
                                  : "a frame of a list of 50 equal rows, scrolling");
  } else {
    bench::describe(state, "a frame of the same list with 10,000 rows", {yardstick});
  }
  const auto stage = make<Stage>(800, 450);
  const auto list = addList<PlateRow<uneven>>(*stage, static_cast<int>(state.range(0)));
  double step = unitsPerFrame;

  for (auto _ : state) {
    const double next = list->verticalScrollPosition() + step;
    // The step turns round for the next frame, while this frame still hands the list the position
    // past the end. The next one starts from whatever position the list then reports, so the turn
    // works whether or not the list clamps it.
    if (next < 0 || next > list->maxVerticalScrollPosition()) step = -step;
    list->setVerticalScrollPosition(next);
    stage->advanceTime(frameSeconds);
    stage->render();
  }
  stage->dispose();
}
// The name and argument together form "scrollEqualRows/50", which the yardstick string in
// scrollList refers to. A new name here has to be changed there too.
BENCHMARK(scrollList<false>)->Name("scrollEqualRows")->Arg(50)->Arg(10'000);
BENCHMARK(scrollList<true>)->Name("scrollUnevenRows")->Arg(50)->Arg(10'000);

void listAtRest(benchmark::State& state) {
  bench::describe(state, "a frame of a list of 10,000 rows at rest", {"allocations <= 0"});
  const auto stage = make<Stage>(800, 450);
  addList<PlateRow<false>>(*stage, 10'000);
  const auto frame = [&] {
    stage->advanceTime(frameSeconds);
    stage->render();
  };
  // One frame runs before the counting starts, so that work done only on the first frame is left
  // out.
  frame();
  {
    // The inner block ends the counter's life before the stage is disposed of, which keeps the
    // teardown out of the count.
    const bench::CountAllocations allocations(state);
    for (auto _ : state) frame();
  }
  stage->dispose();
}
BENCHMARK(listAtRest);

}  // namespace
}  // namespace pelor
