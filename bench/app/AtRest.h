#pragma once

#include <string_view>

namespace benchmark {
class State;
}

namespace pelor::test {

class Journey;

/// Plays frames one by one while the player does nothing, each a turn of the loop at 1/60 s (the
/// sandbox's answers, served on the same thread, among it), the stage's frame and the draw through
/// the GL device, and times this thread's share of each. Targets: 1 ms in the middle and 4 ms at
/// the 99th percentile. `most_draw_calls` is the most that one frame drawn whole would make, and
/// `frames_drawn` how many frames brought a change, out of the iterations.
void framesAtRest(benchmark::State& state, Journey& journey, std::string_view measured);

}  // namespace pelor::test
