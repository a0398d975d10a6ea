#pragma once

#include <memory>

#include "engine/runtime/window/BackBuffer.h"
#include "engine/runtime/window/InputTranslator.h"
#include "engine/runtime/window/Window.h"

struct SDL_Window;

namespace pelor {

/// Owns SDL's video subsystem, its window and the window's OpenGL ES 2.0 context.
class NativeWindow {
 public:
  /// Throws when there is no display or no usable context.
  explicit NativeWindow(const WindowOptions& options);
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  ~NativeWindow();

  SDL_Window* handle() const { return window_; }
  SurfaceMetrics metrics() const;
  const BackBuffer& backBuffer() const { return *backBuffer_; }

 private:
  /// Starts the video subsystem. Delegating to it lets the destructor clean up after a throw.
  NativeWindow();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<BackBuffer> backBuffer_;
};

}  // namespace pelor
