/*
 * Brings up SDL's video subsystem, a window and its OpenGL ES context, and takes them down in
 * reverse. The order is fixed: hints come before the subsystem, context attributes before the
 * window, and `BackBuffer` after the context, which it examines. Any step that fails throws.
 */
#include "engine/runtime/window/NativeWindow.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/runtime/window/SoftwareRenderer.h"

namespace pelor {

namespace {

constexpr int bitsPerChannel = 8;

void askForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto size :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(size, bitsPerChannel);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Without a display, SDL may fall back on a driver whose windows nobody can see.
bool fellBackToInvisibleDriver() {
  // Needs the video subsystem running, as the driver's name is null before. A driver chosen by
  // hint was wanted, so it passes.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

NativeWindow::NativeWindow() {
  limitSoftwareRendererThreads();
  // Touches would otherwise arrive a second time as mouse events, beside the finger events that
  // `InputTranslator` handles.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then come whole, as SDL_TEXTEDITING_EXT.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("can't reach a display: {}", SDL_GetError());
  }
}

NativeWindow::NativeWindow(const WindowOptions& options) : NativeWindow() {
  if (options.visible && fellBackToInvisibleDriver()) {
    throw Error("can't reach a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
  }
  askForContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  // This also makes the context current, which the swap interval and `BackBuffer` rely on.
  if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    throw Error("the graphics driver offers no OpenGL ES 2.0 window: {}", SDL_GetError());
  }

  // The frame driver sets the pace. Waiting for the screen here would hold up the whole loop.
  SDL_GL_SetSwapInterval(0);
  backBuffer_ = std::make_unique<BackBuffer>();
  SDL_StopTextInput();
}

// Also runs when the public constructor throws, so window and context may be null.
NativeWindow::~NativeWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SurfaceMetrics NativeWindow::metrics() const {
  int width = 0;
  int height = 0;
  int widthInUnits = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  SDL_GetWindowSize(window_, &widthInUnits, nullptr);
  // 2560 pixels over 1280 units make 2. The lower bounds of 1 keep an empty window from giving a
  // scale of 0 or a division by 0.
  return {.width = static_cast<double>(width),
          .height = static_cast<double>(height),
          .pixelsPerUnit = static_cast<double>(std::max(width, 1)) / std::max(widthInUnits, 1)};
}

}  // namespace pelor
