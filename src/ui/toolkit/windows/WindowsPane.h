#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class GameWindows;
struct WindowRequest;
struct WindowRow;

/// Holds the one open window, with the backdrop, frame, title and close button of its kind.
class WindowsPane : public Sprite {
 public:
  /// Replaces the window shown. An id for which the table has no window changes nothing. A window
  /// whose argument or building throws is traced and goes, and leaves the pane empty. False in
  /// both cases.
  bool addWindow(const WindowRequest& request);
  /// Disposes the window and all its dressing.
  void clear();

  /// Empty while none is shown.
  const Ref<GameWindows>& window() const { return window_; }
  /// The id in the window table of the window shown; 0 while none is.
  int windowId() const { return windowId_; }
  /// The same for the pane that shows a window now. A window popped up, such as the VIP window,
  /// is not in it: whether a window is on the stage at all (`WindowManager::isOen`) does not say
  /// which, and goes when such a pop-up goes.
  static int shownId();

  ~WindowsPane() override;

 private:
  void dress(const WindowRow& row, const Value& data);
  void addFrame(const std::string& title);
  void addBands();
  void centerOnBackdrop(double alpha);
  Ref<DisplayObject> addCloseButton(double x, double y);
  Point closeButtonAtCorner() const;

  Ref<GameWindows> window_;
  int windowId_ = 0;
  /// Holds all that lies beneath the window.
  Ref<Sprite> windowBottom_;
};

}  // namespace pelor
