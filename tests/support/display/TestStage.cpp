/*
 * Drives a `Stage` by hand. Time moves only through `advanceTime`, and pointer positions are
 * turned from stage to surface coordinates before they are sent. Pictures go through `drawFrame`,
 * which first makes sure that a test window or an offscreen context of the right size exists. With
 * several offscreen buffers, the stage is told before each frame how old the buffer's content is,
 * so that it can redraw what changed since.
 */
#include "tests/support/display/TestStage.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "tests/support/base/Folders.h"
#include "tests/support/display/OffscreenContext.h"
#include "tests/support/display/TestWindow.h"

namespace pelor::test {

TestStage::TestStage(double width, double height, double pixelScale)
    : stage_(make<Stage>(width, height)) {
  // The surface is the stage times the pixel scale: 800 x 450 at 2 gives 1600 x 900 pixels.
  stage_->setSurfaceSize(roundToInt32(width * pixelScale), roundToInt32(height * pixelScale));
}

TestStage::~TestStage() {
  // Disposed explicitly while its GL context still exists, as a test may hold another reference to
  // the stage.
  stage_->dispose();
  window_.reset();
}

void TestStage::advanceFrames(int count) {
  for (int frame = 0; frame < count; ++frame) stage_->advanceTime(kFrameSeconds);
}

void TestStage::advance(double seconds) {
  constexpr double kNoise = 1e-10;
  // The noise keeps a whole number of frames from being rounded down: 0.05 seconds gives 3 frames,
  // not 2. For 0.04 it gives 2, and a rest of about 0.0067 follows. Zero seconds still advances
  // the stage once, by nothing.
  const int frames = toInt32((seconds + kNoise) / kFrameSeconds);
  advanceFrames(frames);
  const double rest = seconds - frames * kFrameSeconds;
  if (rest > kNoise || frames == 0) stage_->advanceTime(rest);
}

void TestStage::press(Point at, int pointer) {
  send(PointerPhase::Down, at, pointer);
}

void TestStage::moveTo(Point to, int pointer) {
  send(PointerPhase::Move, to, pointer);
}

void TestStage::release(Point at, int pointer) {
  send(PointerPhase::Up, at, pointer);
}

void TestStage::hover(Point at) {
  send(PointerPhase::Hover, at, PointerInput::MOUSE_ID);
}

void TestStage::wheel(Point at, double notches) {
  const Point pixel = stage_->toSurface().apply(at);
  stage_->onWheel({.x = pixel.x, .y = pixel.y, .deltaY = notches});
}

void TestStage::pressKey(Key key, Modifiers modifiers) {
  stage_->onKey({key, modifiers});
}

void TestStage::type(const std::string& text) {
  stage_->onText(text);
}

void TestStage::tap(Point at) {
  press(at);
  advanceFrames();
  release(at);
  advanceFrames();
}

void TestStage::tap(const Ref<DisplayObject>& object) {
  // Brings the layout up to date, so that the bounds are those the tap will meet.
  stage_->validate();
  tap(object->globalBounds().center());
}

void TestStage::drag(Point from, Point to, double seconds) {
  // A quarter of a second gives 15 steps. Even a drag of no length makes one move.
  const int steps = std::max(roundToInt32(seconds / kFrameSeconds), 1);
  press(from);
  for (int step = 1; step <= steps; ++step) {
    advanceFrames();
    moveTo(from + (to - from) * (static_cast<double>(step) / steps));
  }
  // No frame passes between the last move and the release, so the pointer has not come to rest.
  release(to);
  advanceFrames();
}

void TestStage::prepareSurface() {
  const int width = stage_->surfaceWidth();
  const int height = stage_->surfaceHeight();
  if (TestWindow::isWanted()) {
    if (!window_) return recreateContext();
    return window_->resize(width, height);
  }
  // An offscreen surface cannot be resized.
  if (!context_ || !context_->hasSize(width, height)) recreateContext();
  context_->makeCurrent();
}

bool TestStage::drawFrame() {
  prepareSurface();
  if (window_) return window_->showFrame(*stage_);
  if (buffers_ == 1) return stage_->render();
  // The age must be set before drawing. With three buffers the first three drawn frames get 0, and
  // later ones 3.
  stage_->setSurfaceAge(context_->startFrame());
  const bool drawn = stage_->render();
  context_->endFrame(drawn);
  return drawn;
}

Bitmap TestStage::picture() {
  // The result does not matter: when nothing was drawn, the surface still holds the last frame.
  static_cast<void>(drawFrame());
  if (window_) return window_->shown();
  return stage_->device()->readWindow(stage_->surfaceWidth(), stage_->surfaceHeight());
}

void TestStage::present() {
  if (context_) context_->swap();
}

Rgba TestStage::pixelAt(double x, double y) {
  const Point pixel = stage_->toSurface().apply(Point{x, y});
  // Each call draws a frame, so a test of many pixels does better with one `picture`.
  return picture().pixel(toInt32(pixel.x), toInt32(pixel.y));
}

std::string TestStage::savePicture(std::string_view name) {
  std::string path = buildPath(fmt::format("pictures/{}.png", name));
  savePng(picture(), path);
  return path;
}

void TestStage::recreateContext(const GlDeviceOptions& options) {
  // The old device is let go while the context it was made on still exists.
  stage_->setDevice(nullptr);
  if (TestWindow::isWanted()) {
    window_.reset();
    window_ = std::make_unique<TestWindow>(stage_->surfaceWidth(), stage_->surfaceHeight());
    // The window says how old its back buffer is at each frame.
    stage_->setDevice(makeGlDevice(options));
    return;
  }
  context_ =
      std::make_unique<OffscreenContext>(stage_->surfaceWidth(), stage_->surfaceHeight(), buffers_);
  // The assignment deletes the old context only after the new one is made, so the new one is made
  // current again before the device is built on it.
  context_->makeCurrent();
  stage_->setDevice(makeGlDevice(options));
  // A single buffer keeps the last frame.
  stage_->setSurfaceAge(1);
}

void TestStage::drawInBuffers(int count) {
  buffers_ = std::max(count, 1);
  // Before the first picture the count is only noted, and the context is then made with it.
  if (context_) recreateContext();
}

void TestStage::send(PointerPhase phase, Point at, int pointer) {
  const Point pixel = stage_->toSurface().apply(at);
  stage_->onPointer({.phase = phase, .x = pixel.x, .y = pixel.y, .id = pointer});
}

}  // namespace pelor::test
