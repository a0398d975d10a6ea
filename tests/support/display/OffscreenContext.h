#pragma once

#include <cstddef>
#include <vector>

struct SDL_Window;

namespace pelor::test {

/// An OpenGL ES 2.0 context without a visible window, current for as long as it is the newest.
class OffscreenContext {
 public:
  /// Throws when there is none to be had. With more than one buffer, the frames are drawn in them
  /// in turn, as a window's driver shows them from a chain of buffers.
  OffscreenContext(int width, int height, int buffers = 1);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool hasSize(int width, int height) const { return width == width_ && height == height_; }
  /// Makes the buffer last shown current, where the picture is read.
  void makeCurrent();
  /// Shows what has been drawn, as a window's swap does, and waits until the driver has drawn it.
  void swap();

  /// Makes the buffer that the next frame is drawn in current, and answers how many frames shown
  /// ago it was drawn, as a driver tells a back buffer's age: 0 for one never drawn.
  int startFrame();
  /// Shows the frame started, drawn or not: a frame not drawn leaves the last one shown.
  void endFrame(bool drawn);

 private:
  int width_;
  int height_;
  std::vector<SDL_Window*> windows_;
  void* context_ = nullptr;
  /// The buffer last shown, and for each buffer the frame last drawn in it, counted from 1.
  std::size_t shown_ = 0;
  std::vector<int> drawnIn_;
  /// How many frames have been shown.
  int frames_ = 0;
};

}  // namespace pelor::test
