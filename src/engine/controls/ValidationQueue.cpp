/*
 * Holds the controls that wait to be drawn and works through them in rounds, sorted by depth. The
 * first control to arrive from a stage makes the queue listen to it. One queue serves all stages,
 * so a `Validate` from one also draws what waits on the others.
 */
#include "engine/controls/ValidationQueue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/display/Stage.h"

namespace pelor {
namespace {

/// Controls that keep invalidating one another go on in the next frame.
constexpr int maxRounds = 16;

struct Entry {
  Weak<Control> control;
  std::pair<int, std::size_t> depthAndArrival;
};

struct Queue {
  std::vector<Entry> waiting;
  std::vector<Entry> round;
  std::vector<Weak<Stage>> watchedStages;
  bool processing = false;
};

Queue& queue() {
  static Queue instance;
  return instance;
}

int depthOf(const DisplayObject& object) {
  int depth = 0;
  for (auto above = object.parent(); above; above = above->parent()) ++depth;
  return depth;
}

/// Returns whether the stage is new to the queue.
bool startWatching(const Ref<Stage>& stage) {
  auto& watched = queue().watchedStages;
  if (std::ranges::any_of(watched, [&](const auto& known) { return known.lock() == stage; })) {
    return false;
  }
  // Stages that are gone are dropped only here, when a new one is added.
  std::erase_if(watched, [](const auto& known) { return known.expired(); });
  watched.emplace_back(stage);
  return true;
}

}  // namespace

void ValidationQueue::add(Control& control) {
  const Ref<Stage> stage = control.stage();
  if (!stage) return;
  if (startWatching(stage)) stage->on(Stage::Validate, stage, [] { process(); });
  control.queued_ = true;
  auto& waiting = queue().waiting;
  // Depth is compared first and arrival second: {1, 1} is drawn before {2, 0}. The depth is that
  // of the moment of queuing.
  waiting.push_back({&control, {depthOf(control), waiting.size()}});
}

void ValidationQueue::process() {
  Queue& state = queue();
  // A control may draw into a render texture, and that validates the stage.
  if (std::exchange(state.processing, true)) return;
  for (int rounds = 0; rounds < maxRounds && !state.waiting.empty(); ++rounds) {
    // `round` is empty here, so controls queued during the round gather in `waiting` for the next.
    std::swap(state.waiting, state.round);
    std::ranges::sort(state.round, {}, &Entry::depthAndArrival);
    for (const Entry& entry : state.round) {
      const Ref<Control> control = entry.control.lock();
      if (!control) continue;
      // Cleared before `validate`, which may have to queue the control again.
      control->queued_ = false;
      if (control->isOnStage()) control->validate();
    }
    state.round.clear();
  }
  state.processing = false;
}

}  // namespace pelor
