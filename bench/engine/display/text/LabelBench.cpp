/*
 * Times the making of 100 bold labels with a glow, from parsing the markup to building their
 * meshes. Fields and meshes are created and freed inside the timed loop, so their whole life
 * counts.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/support/Targets.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/raster/GlyphAtlas.h"
#include "engine/display/text/raster/TextMesh.h"

namespace pelor {
namespace {

/// From markup to quads. With the argument 0 the glyph atlas starts empty each time.
void hundredGlowingLabels(benchmark::State& state) {
  const bool glyphsKnown = state.range(0) != 0;
  if (glyphsKnown) {
    bench::describe(state, "100 glowing labels from markup to quads", {"cpu_ms <= 5"});
  } else {
    bench::describe(state, "the same, with a new glyph atlas each time");
  }
  const std::vector<TextFilter> glow{{.color = 0x140000, .blur = 1.5, .strength = 6, .quality = 3}};
  // Holding this reference keeps the glyph atlas alive between iterations. With the argument 0
  // nothing here holds it once an iteration's meshes and fields are gone.
  const Ref<GlyphAtlas> kept = glyphsKnown ? GlyphAtlas::current() : nullptr;

  for (auto _ : state) {
    std::vector<TextMesh> meshes;
    for (int i = 0; i < 100; ++i) {
      const auto field = make<TextField>("", TextFormat{.size = 16, .bold = true});
      // The number differs from label to label, so the 100 texts are not all the same.
      field->setHtmlText(fmt::format("Hero of level <font color='#ff00'>{}</font>", i));
      meshes.emplace_back(field->layout(), glow, 1.6, field->height());
    }
  }
}
BENCHMARK(hundredGlowingLabels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
