#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/render/GlDevice.h"
#include "tests/support/display/Pictures.h"

namespace pelor::test {

class OffscreenContext;
class TestWindow;

/// The current stage of a test, with a hand for its clock, its pointer and its camera. A GL context
/// is made only when the first picture is taken. Positions are global.
class TestStage {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit TestStage(double width = 800, double height = 450, double pixelScale = 1);
  ~TestStage();

  Stage* operator->() const { return stage_.get(); }
  const Ref<Stage>& get() const { return stage_; }

  // Time. Nothing is drawn.

  void advanceFrames(int count = 1);
  /// In whole frames, and a shorter one for the rest.
  void advance(double seconds);

  // Input, through the real hit test. These take no time; pointer 0 is the mouse.

  void press(Point at, int pointer = 0);
  void moveTo(Point to, int pointer = 0);
  void release(Point at, int pointer = 0);
  void hover(Point at);
  /// Positive notches scroll towards the top.
  void wheel(Point at, double notches);
  void pressKey(Key key, Modifiers modifiers = {});
  void type(const std::string& text);

  /// Presses and releases, with a frame after each.
  void tap(Point at);
  /// Taps the middle of the object. Whatever lies on top there gets the tap.
  void tap(const Ref<DisplayObject>& object);
  /// Presses, moves at an even speed with one step a frame, and releases while still moving.
  void drag(Point from, Point to, double seconds = 0.25);

  // Pictures.

  /// Draws the next frame as the game's window does: only what changed since the frame that the
  /// surface holds, or nothing. False when nothing was drawn.
  bool drawFrame();
  /// Draws a frame and reads it back: what the window shows, where the tests draw in one.
  Bitmap picture();
  /// Swaps the buffers of the context that the pictures are drawn in, as a window shows a frame.
  /// Does nothing before the first picture.
  void present();
  /// Draws a frame; the pixel at a global position.
  Rgba pixelAt(double x, double y);
  /// Saves a frame as pictures/<name>.png in the build folder, and returns the full path.
  std::string savePicture(std::string_view name);

  /// Throws the GL context away, and gives the stage a device on a new one.
  void recreateContext(const GlDeviceOptions& options = {});
  /// Draws offscreen in that many buffers in turn, on a new context, as a window's driver shows
  /// frames from a chain of buffers: each frame is drawn for how many frames ago its buffer was
  /// drawn. One, at first, keeps the last frame.
  void drawInBuffers(int count);

  /// The window that the frames are shown in, where the tests draw in one (PELOR_TEST_WINDOW):
  /// made with the first picture. Null otherwise.
  TestWindow* window() const { return window_.get(); }

 private:
  void send(PointerPhase phase, Point at, int pointer);
  /// Makes the context, or the window, of the stage's surface size where there is none of it.
  void prepareSurface();

  std::unique_ptr<OffscreenContext> context_;
  int buffers_ = 1;
  std::unique_ptr<TestWindow> window_;
  Ref<Stage> stage_;
};

}  // namespace pelor::test
