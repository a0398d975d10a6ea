#pragma once

struct SDL_Window;

namespace pelor::test {

/// An OpenGL ES 2.0 context without a visible window, current for as long as it is the newest.
class OffscreenContext {
 public:
  /// Throws when there is none to be had.
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool hasSize(int width, int height) const { return width == width_ && height == height_; }
  void makeCurrent();
  /// Shows what has been drawn, as a window's swap does, and waits until the driver has drawn it.
  void swap();

 private:
  int width_;
  int height_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace pelor::test
