/*
 * Feeds SDL events to the input translator and to a real window, and checks what comes out as
 * lines of text. The Recorder turns each input call into one line, so a single comparison covers
 * content, order and the absence of extra calls. Window tests push events into SDL's queue and
 * then advance the runtime, which must exist before the window. The rest covers the thread count
 * of the software renderer, redrawing after a resize, and a window that cannot be made.
 */
#include <array>
#include <utility>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/runtime/window/InputTranslator.h"
#include "engine/runtime/window/SoftwareRenderer.h"
#include "engine/runtime/window/Window.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

struct Recorder : Object, InputSink {
  void onPointer(const PointerInput& input) override {
    // In the order of the phase values, which serve as the index; at() throws for a value outside
    // the list.
    constexpr std::array phases{"down", "move", "up", "hover", "cancel"};
    note("{} {} {},{}", phases.at(static_cast<int>(input.phase)), input.id, input.x, input.y);
  }
  void onWheel(const WheelInput& input) override { note("wheel {} {}", input.x, input.deltaY); }
  void onKey(const KeyInput& input) override {
    // Notes only whether the key is a paste shortcut, not which key it was.
    note("paste {}", input.key == Key::V && input.modifiers.control);
  }
  void onText(const std::string& text) override { note("text {}", text); }
  void onComposition(const CompositionInput& input) override { note("composing {}", input.text); }

  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    log.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::vector<std::string> log;
};

// SDL_Event is a union, so each of these helpers fills just the member that belongs to its event
// type.
SDL_Event button(Uint32 type, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = 10, .y = 20}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
  // SDL gives finger positions as fractions of the window, unlike the mouse, which comes in window
  // units.
  return {.tfinger = {.type = type, .fingerId = id, .x = 0.5, .y = 0.25}};
}

SDL_Event change(Uint8 what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

SDL_Event key(SDL_Keysym symbol, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = symbol}};
}

TEST(InputTranslator, GivesPixelsAndKeepsFingersApart) {
  const auto sink = make<Recorder>();
  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 3, .y = 4}};
  // The key in V's place, on a layout where it types another character: the shortcut must go by
  // the scan code.
  const SDL_Keysym russianV{SDL_SCANCODE_V, 0x43c, KMOD_LCTRL};
  InputTranslator translator;
  // Motion is a hover until the left button goes down; the right button gives nothing. Finger 70
  // becomes pointer 1 and finger 0 pointer 2, since 0 is the mouse; the motion of finger 70 after
  // it was lifted is dropped.
  for (const SDL_Event& event :
       {motion, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN), motion,
        button(SDL_MOUSEBUTTONUP), SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}},
        finger(SDL_FINGERDOWN, 70), finger(SDL_FINGERDOWN, 0), finger(SDL_FINGERUP, 70),
        finger(SDL_FINGERMOTION, 70), key(russianV),
        SDL_Event{.edit = {SDL_TEXTEDITING, 0, 0, "ni"}},
        SDL_Event{.text = {SDL_TEXTINPUT, 0, 0, "你"}}}) {
    // Two pixels per unit take the mouse from 10,20 to 20,40. Fingers scale by the pixel size
    // alone: half of 400 and a quarter of 200 give 200,50. The wheel event carries no position, so
    // it reports the last mouse x, 20.
    translator.translate(event, {.width = 400, .height = 200, .pixelsPerUnit = 2}, *sink);
  }
  EXPECT_THAT(sink->log, ElementsAre("hover 0 6,8", "down 0 20,40", "move 0 6,8", "up 0 20,40",
                                     "wheel 20 -1", "down 1 200,50", "down 2 200,50", "up 1 200,50",
                                     "paste true", "composing ni", "text 你"));
}

// llvmpipe starts a thread for each processor: a count set on a smaller machine would start more
// threads than it has processors, and on one processor threads where it would draw on its caller.
TEST(SoftwareRenderer, AsksForFewerThreadsOnlyWhereTheDriverWouldStartMore) {
  constexpr int kLimit = kSoftwareRendererThreads;
  // Up to the limit the answer is 0, no request; one processor more gives the limit. A count of 0
  // processors gets the limit as well.
  for (const auto& [processors, threads] : std::array<std::pair<unsigned, int>, 5>{
           {{1, 0}, {kLimit, 0}, {kLimit + 1, kLimit}, {64, kLimit}, {0, kLimit}}}) {
    EXPECT_EQ(softwareRendererThreadsFor(processors), threads) << processors << " processors";
  }
}

TEST(Window, HasAnEs2ContextAndDrivesTheLifecycle) {
  TestRuntime runtime;
  const auto window = make<Window>(WindowOptions{.width = 320, .height = 180});
  EXPECT_EQ(window->drawableSize(), (DrawableSize{320, 180}));
  constexpr unsigned glVersion = 0x1F02;
  // Looked up at run time, which needs a current context; making the window must have left one.
  const auto glText =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  EXPECT_THAT(glText(glVersion), testing::StartsWith("OpenGL ES "));
  window->swapBuffers();
  runtime.advance(100);

  const auto sink = make<Recorder>();
  window->setInputSink(sink);
  for (const EventType type : {Application::Activate, Application::Deactivate, Application::BackKey,
                               Application::Exiting}) {
    // The type is captured by copy because the loop variable is gone by the time the handler runs.
    runtime.application().on(type, sink, [&, type] { sink->note("{}", type.name()); });
  }
  // Minimizing with the button held cancels the pointer before it deactivates, so the later
  // release gives nothing. Losing the focus alone does not deactivate, maximizing an active window
  // does not activate it again, and a repeated Escape is no second back key.
  for (SDL_Event event :
       {change(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONDOWN),
        change(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONUP),
        change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_MAXIMIZED),
        key({.sym = SDLK_ESCAPE}), key({.sym = SDLK_ESCAPE}, 1), SDL_Event{.type = SDL_QUIT}}) {
    SDL_PushEvent(&event);
    runtime.advance(100);
  }
  EXPECT_THAT(sink->log, ElementsAre("down 0 10,20", "cancel 0 10,20", "deactivate", "activate",
                                     "backKey", "exiting"));
}

// A driver that copies parts may size its buffers anew only at a swap.
TEST(Window, ShowsTheFirstFrameAfterAResizeByASwapAndAsksForTheNextWhole) {
  TestRuntime runtime;
  const auto window = make<Window>(WindowOptions{.width = 320, .height = 180});
  runtime.advance(100);
  const std::array parts{WindowArea{0, 0, 16, 16}};
  // Shown before the handlers are attached, so anything that the first frame announces stays out
  // of the log; the second must pass without a notice.
  window->showParts(parts);
  const auto owner = make<Object>();
  std::vector<std::string> log;
  window->on(Event::Resize, owner, [&] { log.emplace_back("resize"); });
  window->on(Window::Exposed, owner, [&] { log.emplace_back("exposed"); });
  window->showParts(parts);
  EXPECT_THAT(log, testing::IsEmpty());

  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 300);
  runtime.advance(100);
  ASSERT_EQ(window->drawableSize(), (DrawableSize{400, 300}));
  // The contents of the back buffer cannot be relied on after a swap, so one whole frame is asked
  // for. Two calls must bring one "exposed", not two.
  window->showParts(parts);
  window->showParts(parts);
  EXPECT_THAT(log, ElementsAre("resize", "exposed"));
}

TEST(Window, SaysSoWhenThereIsNoUsableContext) {
  // SDL's dummy driver offers no OpenGL. The override priority makes the hint win over an
  // environment variable that names another driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  EXPECT_THAT([] { make<Window>(WindowOptions{}); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("OpenGL ES 2.0")));
  // Put back so that later tests in this process get their usual driver.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // No destructor runs for a window whose constructor threw, so the constructor itself must have
  // shut down the video subsystem.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace pelor::test
