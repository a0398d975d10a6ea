/*
 * Runs one SDL window from a timer on the loop. Each poll drains SDL's queue and hands the events
 * one by one to handle, which turns them into dispatches of this object, calls on the current
 * Application or input for the sink. A change of pixel size also makes the next partial show a
 * full swap. Disposal empties native_, after which the methods that need the SDL window do nothing
 * or return zeros.
 */
#include "engine/runtime/window/Window.h"

#include <utility>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/window/InputTranslator.h"
#include "engine/runtime/window/NativeWindow.h"

namespace pelor {

namespace {

// SDL offers nothing that the loop could wait on, so it is asked at intervals.
constexpr std::int64_t pollIntervalMillis = 16;
constexpr std::int64_t minimisedPollIntervalMillis = 100;

// Only the first press counts: the repeats of a held key and its release go on to the input sink.
bool isBackKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
         (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
}

SDL_HitTestResult hitTestByModifier(SDL_Window* /*window*/, const SDL_Point* /*point*/,
                                    void* /*context*/) {
  const SDL_Keymod modifiers = SDL_GetModState();
  if ((modifiers & KMOD_ALT) != 0) return SDL_HITTEST_DRAGGABLE;
  if ((modifiers & KMOD_CTRL) != 0) return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
  return SDL_HITTEST_NORMAL;
}

void applyKeepAwake() {
  if (Application::hasCurrent() && Application::current().keepAwake()) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace

// native_ must stay declared before announcedSize_, whose first value is read through it.
// Recording the size here keeps an event that merely repeats it from dispatching a resize.
Window::Window(const WindowOptions& options)
    : native_(std::make_unique<NativeWindow>(options)),
      input_(std::make_unique<InputTranslator>()),
      announcedSize_(drawableSize()) {}

Window::~Window() = default;

void Window::onCreate() {
  pollEvery(pollIntervalMillis);
}

void Window::onDispose() {
  pollTimer_.stop();
  native_.reset();
  EventDispatcher::onDispose();
}

DrawableSize Window::drawableSize() const {
  DrawableSize size;
  if (native_) SDL_GL_GetDrawableSize(native_->handle(), &size.width, &size.height);
  return size;
}

void Window::swapBuffers() {
  if (native_) SDL_GL_SwapWindow(native_->handle());
}

void Window::showParts(std::span<const WindowArea> areas) {
  if (!native_) return;
  // A driver that copies parts may size its buffers anew only at a swap: until then it draws a
  // resized window in buffers of the old size, and shows the frame shifted and cut.
  if (std::exchange(swapDue_, false)) {
    swapBuffers();
    dispatch(Exposed);
    return;
  }
  if (!native_->backBuffer().showParts(areas, drawableSize().height)) swapBuffers();
}

int Window::bufferAge() const {
  return native_ ? native_->backBuffer().age() : 0;
}

void Window::pollEvents() {
  const Ref<Window> keepAlive = this;
  SDL_Event event;
  // Tested before each event, since a handler may dispose of the window; what is left then stays
  // in SDL's queue.
  while (native_ && SDL_PollEvent(&event) != 0) {
    guarded("handling a window event", [&] { handle(event); });
    // SDL leaves this text to the receiver to free, which must wait until the handler has read it.
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  }
  if (native_) applyKeepAwake();
}

void Window::setModifierDragging(bool enabled) {
  if (!native_) return;
  SDL_SetWindowHitTest(native_->handle(), enabled ? &hitTestByModifier : nullptr, nullptr);
}

void Window::startTextInput(const TextInputArea& area) {
  if (!native_) return;
  const double scale = native_->metrics().pixelsPerUnit;
  // SDL wants window units: with two pixels to a unit, an x of 300 becomes 150.
  const SDL_Rect inUnits{toInt32(area.x / scale), toInt32(area.y / scale),
                         toInt32(area.width / scale), toInt32(area.height / scale)};
  SDL_SetTextInputRect(&inUnits);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::stopTextInput() {
  if (native_) SDL_StopTextInput();
}

std::string Window::clipboardText() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

void Window::pollEvery(std::int64_t intervalMillis) {
  if (EventLoop::hasCurrent()) pollTimer_.repeat(intervalMillis, {this, &Window::pollEvents});
}

void Window::handle(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    handleWindowChange(event.window.event);
  } else if (event.type == SDL_RENDER_DEVICE_RESET) {
    dispatch(ContextRestored);
  } else if (event.type == SDL_QUIT) {
    if (Application::hasCurrent()) Application::current().exit();
  } else if (isBackKey(event)) {
    if (Application::hasCurrent()) Application::current().pressBackKey();
  } else if (const auto sink = sink_.lock()) {
    // native_ is not null here: pollEvents tested it just before, and no other branch has run. If
    // the sink is gone, the input is dropped.
    input_->translate(event, native_->metrics(), *sink);
  }
}

void Window::handleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      setActive(false);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:  // Some desktops say nothing else of a restored window.
      setActive(true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      checkSize();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      dispatch(Exposed);
      break;
    default:
      break;
  }
}

// May be given the same state twice, as when a focus gain follows a restore, and passes it on each
// time.
void Window::setActive(bool active) {
  pollEvery(active ? pollIntervalMillis : minimisedPollIntervalMillis);
  if (const auto sink = sink_.lock(); sink && !active) input_->cancelPointers(*sink);
  if (Application::hasCurrent()) Application::current().setActive(active);
}

void Window::checkSize() {
  const DrawableSize size = drawableSize();
  if (std::exchange(announcedSize_, size) == size) return;
  // Set before the dispatch, so that a listener which draws at once already swaps whole. Going
  // from 1280x720 to 1920x1080 gets here once; a second event with the same size returns above.
  swapDue_ = true;
  dispatch(Event::Resize);
}

}  // namespace pelor
