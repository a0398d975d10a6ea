#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

namespace pelor {
class Object;
class Stage;
class Window;
struct WindowArea;
}  // namespace pelor

namespace pelor::test {

/// A window on the display, in which a stage's frames are shown as the game shows them: each frame
/// draws what changed since the frame that the back buffer holds, and shows only that where the
/// driver can. What it shows is read back from the display server.
class TestWindow {
 public:
  /// Whether the tests draw in a window rather than offscreen: PELOR_TEST_WINDOW set, and the
  /// display that DISPLAY names.
  static bool isWanted();

  TestWindow(int width, int height);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  /// Makes the window that many pixels, and waits until the desktop has.
  void resize(int width, int height);
  /// Takes what the desktop says, draws the stage's next frame and shows it, as the game's loop
  /// does. False when nothing changed, and nothing was drawn or shown.
  bool showFrame(Stage& stage);
  /// What the display shows of the window.
  Bitmap shown() const;
  /// Covers the window with another one and uncovers it, and waits until the desktop says so.
  void coverAndUncover();
  /// Hides the window and shows it again, as a desktop minimises and restores it, and waits until
  /// the desktop says so.
  void hideAndShow();

  /// How many shown frames ago the back buffer was drawn, as the driver says.
  int bufferAge() const;

 private:
  void waitUntilExposed();

  Ref<Window> window_;
  Ref<Object> listener_;
  Stage* stage_ = nullptr;
  int exposures_ = 0;
  std::vector<WindowArea> drawn_;
};

}  // namespace pelor::test
