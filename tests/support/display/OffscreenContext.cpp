#include "tests/support/display/OffscreenContext.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/runtime/window/SoftwareRenderer.h"

namespace pelor::test {

OffscreenContext::OffscreenContext(int width, int height, int buffers)
    : width_(width), height_(height), drawnIn_(static_cast<std::size_t>(std::max(buffers, 1))) {
  // Started once and left running: loading the driver takes longer than most tests.
  // Drawn with as many threads as the game's window would be.
  limitSoftwareRendererThreads();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // Each buffer is a surface of its own, all drawn on with the one context.
  for (std::size_t buffer = 0; buffer < drawnIn_.size(); ++buffer) {
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) break;
    windows_.push_back(window);
  }
  if (windows_.size() == drawnIn_.size()) context_ = SDL_GL_CreateContext(windows_.front());
  if (context_) return;
  const Error error("No offscreen OpenGL ES 2.0 context: {}", SDL_GetError());
  for (SDL_Window* window : windows_) SDL_DestroyWindow(window);
  throw error;
}

OffscreenContext::~OffscreenContext() {
  SDL_GL_DeleteContext(context_);
  for (SDL_Window* window : windows_) SDL_DestroyWindow(window);
}

void OffscreenContext::makeCurrent() {
  SDL_GL_MakeCurrent(windows_[shown_], context_);
}

int OffscreenContext::startFrame() {
  const std::size_t next = (shown_ + 1) % windows_.size();
  SDL_GL_MakeCurrent(windows_[next], context_);
  return drawnIn_[next] == 0 ? 0 : frames_ - drawnIn_[next] + 1;
}

void OffscreenContext::endFrame(bool drawn) {
  if (drawn) {
    shown_ = (shown_ + 1) % windows_.size();
    drawnIn_[shown_] = ++frames_;
  }
  makeCurrent();
}

// Swapping an offscreen surface may leave what was drawn queued in the driver, where a window's
// swap or copy waits for the pixels to be drawn: a software renderer draws them only then.
void OffscreenContext::swap() {
  SDL_GL_SwapWindow(windows_[shown_]);
  static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (finish != nullptr) finish();
}

}  // namespace pelor::test
