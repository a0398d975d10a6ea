/*
 * Joins the description and its targets into one label; without targets the label is the
 * description alone.
 */
#include "bench/support/Targets.h"

#include <string>

#include <benchmark/benchmark.h>

namespace pelor::bench {

void describe(benchmark::State& state, std::string_view measured,
              std::initializer_list<std::string_view> targets) {
  std::string label(measured);
  for (const std::string_view target : targets) {
    label += " | ";
    label += target;
  }
  state.SetLabel(label);
}

}  // namespace pelor::bench
