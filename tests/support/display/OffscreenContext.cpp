#include "tests/support/display/OffscreenContext.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/runtime/window/SoftwareRenderer.h"

namespace pelor::test {

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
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

  window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return;
  const Error error("No offscreen OpenGL ES 2.0 context: {}", SDL_GetError());
  if (window_) SDL_DestroyWindow(window_);
  throw error;
}

OffscreenContext::~OffscreenContext() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void OffscreenContext::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

// Swapping an offscreen surface may leave what was drawn queued in the driver, where a window's
// swap or copy waits for the pixels to be drawn: a software renderer draws them only then.
void OffscreenContext::swap() {
  SDL_GL_SwapWindow(window_);
  static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (finish != nullptr) finish();
}

}  // namespace pelor::test
