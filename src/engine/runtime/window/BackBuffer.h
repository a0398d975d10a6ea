#pragma once

#include <memory>
#include <span>

namespace pelor {

/// A part of the window in pixels, measured from its top left corner.
struct WindowArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// What the back buffer of the current OpenGL context's window holds, and how it is shown, as EGL
/// and GLX allow: where GLX can copy parts of the back buffer to the window, the buffers are never
/// swapped, so the back buffer always holds the last frame, and a frame shows only what it drew.
/// Found when made, for the context current then.
class BackBuffer {
 public:
  BackBuffer();
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  /// How many frames ago, counted in frames shown, what the back buffer holds was drawn: 1 when it
  /// holds the last one. 0 when nothing from before is known to be there, as with a driver that
  /// says nothing of it.
  int age() const;

  /// Shows the parts of the back buffer that the last frame drew, in a window `height` pixels
  /// high. False when the parts cannot be shown alone, and the buffers must be swapped.
  bool showParts(std::span<const WindowArea> areas, int height) const;

 private:
  struct Egl;
  struct Glx;
  std::unique_ptr<Egl> egl_;
  std::unique_ptr<Glx> glx_;
};

}  // namespace pelor
