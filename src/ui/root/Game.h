#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class WindowsPane;

namespace ui {

/// The root view of the entered game. It shows the window that the window manager opens, and
/// stands a still picture in for itself while a pop-up is up, so that nothing beneath is drawn.
class Game : public Sprite {
 public:
  ~Game() override;

  const Ref<WindowsPane>& windowsPane() const { return windowsPane_; }
  void snapShot();

 protected:
  void onCreate() override;

 private:
  void dropStillImage();

  Ref<WindowsPane> windowsPane_;
  Ref<DisplayObject> stillImage_;
};

}  // namespace ui

}  // namespace pelor
