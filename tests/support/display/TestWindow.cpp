/*
 * Shows a stage's frames in a real window and reads back what the display server has of it. The
 * constructor hooks a listener to the window's exposures, and waiting methods poll events until
 * the exposure count or the drawable size changes. A frame goes through the stage, which redraws
 * according to the back buffer's age, and then to the window as a list of changed areas. SDL calls
 * act on the window of the current GL context, so that context must be this window's.
 */
#include "tests/support/display/TestWindow.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/display/Stage.h"
#include "engine/runtime/window/Window.h"
#include "tests/support/display/ShownPixels.h"

namespace pelor::test {
namespace {

constexpr int kWaitMillis = 5000;

/// Delivers the window's events until the condition holds, or throws.
template <typename Condition>
void pollUntil(Window& window, const char* what, Condition&& condition) {
  // The condition is tested before the first poll, so one that holds already costs no wait.
  // Otherwise each turn sleeps 5 ms, and the throw comes at waited = 5005, after 1001 sleeps.
  for (int waited = 0; !condition(); waited += 5) {
    if (waited > kWaitMillis) throw Error("the desktop never said that {}", what);
    SDL_Delay(5);
    window.pollEvents();
  }
}

}  // namespace

bool TestWindow::isWanted() {
  return std::getenv("PELOR_TEST_WINDOW") != nullptr;
}

TestWindow::TestWindow(int width, int height)
    : window_(make<Window>(WindowOptions{.title = "Pelor", .width = width, .height = height})),
      listener_(make<Object>()) {
  // As the game's window does: a window that lost what it showed asks for a frame drawn whole.
  window_->on(Window::Exposed, listener_, [this] {
    // A count rather than a flag, so that a caller can note it and wait for one more exposure.
    ++exposures_;
    if (stage_ != nullptr) stage_->redrawAll();
  });
  pollUntil(*window_, "the window is shown", [&] { return exposures_ > 0; });
}

TestWindow::~TestWindow() {
  window_->dispose();
}

void TestWindow::resize(int width, int height) {
  // Without a change of size there is nothing to ask the desktop for or to wait on.
  if (window_->drawableSize() == DrawableSize{width, height}) return;
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
  pollUntil(*window_, "the window has its new size",
            [&] { return window_->drawableSize() == DrawableSize{width, height}; });
}

bool TestWindow::showFrame(Stage& stage) {
  // Kept before the poll, so that an exposure arriving in it has this very stage drawn whole. The
  // listener uses the pointer on later polls too, so the stage must still exist then.
  stage_ = &stage;
  window_->pollEvents();
  // The age has to be set before rendering, as it tells the stage how old the picture is that it
  // draws over.
  stage.setSurfaceAge(window_->bufferAge());
  if (!stage.render()) return false;
  drawn_.clear();
  for (const PixelRect& area : stage.redrawnAreas()) {
    drawn_.push_back({area.x, area.y, area.width, area.height});
  }
  window_->showParts(drawn_);
  return true;
}

Bitmap TestWindow::shown() const {
  const DrawableSize size = window_->drawableSize();
  return shownPixels(SDL_GL_GetCurrentWindow(), size.width, size.height);
}

void TestWindow::coverAndUncover() {
  const int before = exposures_;
  test::coverAndUncover(SDL_GL_GetCurrentWindow());
  pollUntil(*window_, "the window was uncovered", [&] { return exposures_ > before; });
}

void TestWindow::hideAndShow() {
  const int before = exposures_;
  SDL_HideWindow(SDL_GL_GetCurrentWindow());
  window_->pollEvents();
  SDL_ShowWindow(SDL_GL_GetCurrentWindow());
  pollUntil(*window_, "the window was shown again", [&] { return exposures_ > before; });
}

int TestWindow::bufferAge() const {
  return window_->bufferAge();
}

}  // namespace pelor::test
