#pragma once

#include <string>

#include "engine/runtime/Current.h"

namespace pelor {

/// A rectangle in pixels of the drawable surface.
struct TextInputArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// What a text editor needs from the system. The window provides it, and so does the test runtime.
class TextInputHost : public Current<TextInputHost> {
 public:
  virtual ~TextInputHost() = default;

  /// Lets text and compositions reach the `InputSink`. An input method shows its candidates next
  /// to `area`; call again to move it.
  virtual void startTextInput(const TextInputArea& area) = 0;
  virtual void stopTextInput() = 0;

  virtual std::string clipboardText() const = 0;
  virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace pelor
