#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/EventDispatcher.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/TextInputHost.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/window/BackBuffer.h"

union SDL_Event;

namespace pelor {

class InputTranslator;
class NativeWindow;

struct WindowOptions {
  std::string title;
  /// In the desktop's units; on a HiDPI screen the drawable surface has more pixels.
  int width = 1280;
  int height = 720;
  /// A hidden window can still be drawn to and read back.
  bool visible = true;
};

struct DrawableSize {
  int width = 0;
  int height = 0;

  bool operator==(const DrawableSize&) const = default;
};

/// The resizable window, with an OpenGL ES 2.0 context that is current for as long as it lives.
///
/// While there is a loop, it takes the system's events by itself. Input goes to the sink;
/// minimising, restoring, Esc and the close button go to the current `Application`; and
/// `Event::Resize` is dispatched when the drawable size changes.
class Window : public EventDispatcher, public TextInputHost {
 public:
  /// The context was lost and a new one is current: all that was uploaded must be made again.
  static constexpr EventType ContextRestored = "contextRestored";
  /// The window lost what it showed, as when it was uncovered, and wants the whole of a frame.
  static constexpr EventType Exposed = "exposed";

  /// Throws, with a text fit to show, when there is no display or no usable context.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// In pixels.
  DrawableSize drawableSize() const;
  /// Shows what has been drawn. Nothing need be swapped for a frame that brought nothing new.
  void swapBuffers();
  /// Shows the parts of the window, in pixels, that a frame drew, where the driver can show them
  /// alone; otherwise it swaps the buffers. The first frame after a resize is swapped whole, and
  /// asks for the next to be drawn whole (`Exposed`).
  void showParts(std::span<const WindowArea> areas);
  /// How many shown frames ago what the back buffer holds was drawn: 1 when it holds the last
  /// frame, 0 when nothing from before is known to be there.
  int bufferAge() const;

  /// The sink is held weakly.
  void setInputSink(Weak<InputSink> sink) { sink_ = std::move(sink); }

  /// Delivers the events that are waiting. Calling it at the start of a frame lowers the input lag.
  void pollEvents();

  /// Whether a drag with Alt held moves the window, and one with Ctrl held resizes it.
  void setModifierDragging(bool enabled);

  void startTextInput(const TextInputArea& area) override;
  void stopTextInput() override;
  std::string clipboardText() const override;
  void setClipboardText(const std::string& text) override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void pollEvery(std::int64_t intervalMillis);
  void handle(const SDL_Event& event);
  void handleWindowChange(int change);
  void setActive(bool active);
  void checkSize();

  std::unique_ptr<NativeWindow> native_;  // Null once disposed.
  std::unique_ptr<InputTranslator> input_;
  Weak<InputSink> sink_;
  Timer pollTimer_;
  DrawableSize announcedSize_;
  bool swapDue_ = false;
};

}  // namespace pelor
