/*
 * Measures frames of 2,000 images in three ways: without a device for the engine's own CPU cost,
 * through GL in turns with a bare GL drawing of the same picture, and with nothing changing, to
 * count allocations. Both sides take their places and texture cells from the same two functions of
 * image and frame number, so the comparison holds only while they share them. Timings through GL
 * wait for the drawing to finish before the clock is read.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/engine/display/BareGl.h"
#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/render/GlDevice.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/SubTexture.h"
#include "tests/support/display/OffscreenContext.h"

namespace pelor {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kImageCount = 2000;
constexpr int kImageSide = 48;
constexpr int kAtlasSide = 512;
// The division drops the remainder: 512 / 48 gives 10 cells, with 32 pixels left unused at the
// edge.
constexpr int kCellsPerRow = kAtlasSide / kImageSide;
constexpr double kFrameSeconds = 1.0 / 60;

Bitmap atlasPixels() {
  // The first three values stay below the last, 128, as the Premultiplied mode used in Crowd
  // requires.
  return Bitmap(kAtlasSide, kAtlasSide, {100, 60, 20, 128});
}

Rect cellOf(int image) {
  // Cells are taken row by row and start again after 100 images. Image 123 gets column 3 and row
  // 12 % 10 = 2, so its cell begins at 144, 96.
  return {static_cast<double>(image % kCellsPerRow * kImageSide),
          static_cast<double>(image / kCellsPerRow % kCellsPerRow * kImageSide), kImageSide,
          kImageSide};
}

Point positionOf(int image, int frame) {
  // Images are scattered by the factors and move one pixel right and down per frame, wrapping so
  // that they stay wholly inside the window. Image 100 in frame 5 is at 3705 % 1232 + 0.25 = 9.25
  // across and 9105 % 672 + 0.25 = 369.25 down. The quarter keeps them off whole pixels.
  return {(image * 37 + frame) % (kWidth - kImageSide) + 0.25,
          (image * 91 + frame) % (kHeight - kImageSide) + 0.25};
}

/// A stage full of images, which take turns among `atlasCount` atlases.
class Crowd {
 public:
  explicit Crowd(int atlasCount = 1) {
    std::vector<Ref<Texture>> atlases;
    for (int i = 0; i < atlasCount; ++i) {
      atlases.push_back(make<PixelTexture>(atlasPixels(), AlphaMode::Premultiplied));
    }
    for (int i = 0; i < kImageCount; ++i) {
      // With several atlases, neighbouring images have different textures, so the texture changes
      // from each image to the next.
      stage->add<Image>(make<SubTexture>(atlases[i % atlasCount], cellOf(i)));
    }
  }

  void move(int frame) {
    int index = 0;
    // The index stands for the image's number, so the stage's children have to be the images
    // alone, in the order they were added.
    for (const auto& image : stage->children()) image->setPosition(positionOf(index++, frame));
  }

  void runFrame() {
    stage->advanceTime(kFrameSeconds);
    stage->render();
  }

  // Made by its initializer before the constructor's body runs, which already adds images to it.
  const Ref<Stage> stage = make<Stage>(kWidth, kHeight);
};

std::vector<bench::BareGl::Quad> bareQuads(int frame) {
  std::vector<bench::BareGl::Quad> quads(kImageCount);
  for (int i = 0; i < kImageCount; ++i) {
    for (int corner = 0; corner < 4; ++corner) {
      // Corners 0 to 3 are top left, top right, bottom left and bottom right, the order that the
      // index pattern in BareGl expects.
      const Point offset = Point{1.0 * (corner % 2), 1.0 * (corner / 2)} * kImageSide;
      const Point at = positionOf(i, frame) + offset;
      const Point uv = (Point{cellOf(i).x, cellOf(i).y} + offset) * (1.0 / kAtlasSide);
      // Pixels become clip coordinates, with y turned over: x = 640 gives 0, and y = 0 gives 1,
      // the top edge.
      quads[i][corner] = {static_cast<float>(2 * at.x / kWidth - 1),
                          static_cast<float>(1 - 2 * at.y / kHeight), static_cast<float>(uv.x),
                          static_cast<float>(uv.y), Rgba::from(kWhite)};
    }
  }
  return quads;
}

template <class Draw>
double millisecondsToDraw(Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  // GL may only queue the commands, so without this wait the clock would miss most of the drawing
  // and the work would spill into the other side's time.
  bench::finishDrawing();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double median(std::vector<double> values) {
  // The list is a copy, so the caller's order is kept. It must not be empty; of an even number the
  // upper middle value is taken, such as index 50 of 100.
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Without a device, a frame is all of our work and none of the driver's.
void movingImagesOwnCpu(benchmark::State& state) {
  bench::describe(state, "a frame of 2,000 moving images, own CPU, no device",
                  {"cpu_ms <= 0.5", "drawCalls <= 1"});
  Crowd crowd;
  int frame = 0;
  for (auto _ : state) {
    crowd.move(++frame);
    crowd.runFrame();
  }
  state.counters["drawCalls"] = crowd.stage->drawCallCount();
}
BENCHMARK(movingImagesOwnCpu)->Unit(benchmark::kMillisecond);

/// The two take turns frame by frame, so that other load on the machine slows both alike. The
/// argument is the number of atlases on our side; bare GL always has one.
void movingImagesAgainstBareGl(benchmark::State& state) {
  if (state.range(0) == 1) {
    bench::describe(state, "a frame of the same images, through GL, against bare GL",
                    {"ratio <= 1.05"});
  } else {
    bench::describe(state, "the same, with four atlases taking turns against bare GL's one");
  }
  // The order matters: BareGl sets up its state in the context that is current, so it is built
  // before the second context exists, and the engine's device is made after it.
  test::OffscreenContext bareContext(kWidth, kHeight);
  bench::BareGl bare(atlasPixels(), kImageCount);
  test::OffscreenContext ourContext(kWidth, kHeight);
  Crowd crowd(static_cast<int>(state.range(0)));
  crowd.stage->setDevice(makeGlDevice());

  std::vector<double> ourTimes;
  std::vector<double> bareTimes;
  int frame = 0;
  for (auto _ : state) {
    // The bare quads are worked out before the clock starts, so that side is timed for upload and
    // drawing only, while ours includes moving the images and the whole frame.
    const auto quads = bareQuads(++frame);
    bareContext.makeCurrent();
    bareTimes.push_back(millisecondsToDraw([&] { bare.drawFrame(quads); }));
    ourContext.makeCurrent();
    ourTimes.push_back(millisecondsToDraw([&] {
      crowd.move(frame);
      crowd.runFrame();
    }));
  }
  state.counters["oursMs"] = median(ourTimes);
  state.counters["bareMs"] = median(bareTimes);
  state.counters["ratio"] = median(ourTimes) / median(bareTimes);
  state.counters["drawCalls"] = crowd.stage->drawCallCount();
}
BENCHMARK(movingImagesAgainstBareGl)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

void unchangedFrame(benchmark::State& state) {
  bench::describe(state, "a frame in which nothing changed", {"allocations <= 0"});
  test::OffscreenContext context(kWidth, kHeight);
  Crowd crowd;
  crowd.stage->setDevice(makeGlDevice());
  // A listener and a repeating call that do nothing are present so that the frame is not free of
  // callbacks. At 1/60 s per frame, 0.1 s is six frames.
  crowd.stage->on(Event::EnterFrame, crowd.stage, [] {});
  juggler().repeatCall({crowd.stage, [] {}}, 0.1);
  crowd.move(0);
  // The quads that have stayed the same for a few frames are then kept in a texture of their own,
  // made once: the frames after it are the ones in which nothing changes.
  for (int frame = 0; frame < 10; ++frame) {
    crowd.runFrame();
    bench::finishDrawing();
  }

  const bench::CountAllocations allocations(state);
  for (auto _ : state) {
    crowd.runFrame();
    bench::finishDrawing();
  }
}
BENCHMARK(unchangedFrame)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
