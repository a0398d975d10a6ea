#pragma once

#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/controls/input/TextBuffer.h"
#include "engine/display/text/TextFormat.h"

namespace pelor {

class DelayedCall;
class KeyEvent;
class Quad;
class TextEvent;
class TextField;
class TouchEvent;

/// A box that the player types into. A tap gives it the focus, and one elsewhere takes it away.
///
/// Events: `Change` whenever the text has changed, also from code; `Enter`; `Full`; and the
/// `FocusEvent`s.
class TextInput : public Control {
 public:
  /// The enter key was pressed in an input of one line.
  static constexpr EventType Enter = "enter";
  /// What the player typed or pasted was cut short at the most characters that the input holds.
  static constexpr EventType Full = "full";

  std::string text() const { return buffer_.text(); }
  void setText(std::string_view text);

  /// What the player may enter; see `TextBuffer`.
  void setAllowedCharacters(std::string_view pattern) { buffer_.setAllowed(pattern); }
  void setMaxChars(std::size_t units) { buffer_.setMaxLength(units); }
  void setMultiline(bool multiline);

  /// Shows dots in place of the characters, which then cannot be copied.
  void setDisplayAsPassword(bool masked) { change(masked_, masked, Invalid::Data); }
  /// Shown, faded, while there is no text.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text) { change(placeholder_, std::move(text), Invalid::Data); }

  const TextFormat& textFormat() const { return format_; }
  void setTextFormat(const TextFormat& format) { change(format_, format, Invalid::Styles); }
  void setTextAlign(TextAlign align) { change(format_.align, align, Invalid::Styles); }
  void setPadding(const Insets& padding) { change(padding_, padding, Invalid::Layout); }
  /// Stretched behind the text. Without a size of its own, the input takes the skin's.
  void setBackgroundSkin(const Ref<DisplayObject>& skin);

  bool hasFocus() const;
  /// Takes the focus, at the latest on entering the stage.
  void setFocus();
  void clearFocus();
  void selectRange(std::size_t begin, std::size_t end);

  void setEnabled(bool enabled) override;

 protected:
  void onCreate() override;
  void draw() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void onTouch(TouchEvent& event);
  void onKey(KeyEvent& event);
  void onShortcut(KeyEvent& event);
  void onTyped(TextEvent& event);
  void onComposing(TextEvent& event);
  void onFocusIn();
  void onFocusOut();
  void afterEdit(bool changed);
  /// Inserts what the player typed or pasted.
  void insertTyped(std::string_view text);
  std::size_t caretAfterMove(KeyEvent& event) const;

  void showText();
  void showSelection();
  void showCaret(const Rect& view);

  TextBuffer buffer_;
  /// What an input method is still composing, shown underlined at the caret.
  std::string composition_;
  std::size_t compositionCursor_ = 0;
  std::string placeholder_;
  TextFormat format_;
  Insets padding_;
  Size skinSize_;
  bool masked_ = false;
  bool wantsFocus_ = false;

  Ref<DisplayObject> skin_;
  Ref<Sprite> viewport_;
  /// Moves under the viewport to keep the caret in view.
  Ref<Sprite> content_;
  Ref<Sprite> selection_;
  Ref<TextField> field_;
  Ref<Quad> caret_;
  Ref<DelayedCall> blink_;
};

}  // namespace pelor
