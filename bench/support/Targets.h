#pragma once

#include <initializer_list>
#include <string_view>

namespace benchmark {
class State;
}

namespace pelor::bench {

/// Labels a benchmark with what it measures and the targets that its figures must meet, in the one
/// form that `scripts/bench` reads: "<what is measured> | <target> | <target>…". A target reads
/// "<figure> <= <limit>" or "<figure> >= <limit>". The figure is one of the benchmark's counters,
/// or `cpu_ms` or `real_ms` for the time of one iteration. The limit is a number, or
/// "<factor> x <benchmark>" for that many times the same figure of another benchmark of the
/// program. A figure named alone, "<figure>", is shown and not judged.
///
/// The script reports a target whose figure is missing as missed, so a renamed counter shows.
void describe(benchmark::State& state, std::string_view measured,
              std::initializer_list<std::string_view> targets = {});

}  // namespace pelor::bench
