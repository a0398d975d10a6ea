#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace pelor {

/// The text of an input with its caret and selection, and the rules for what the player may enter.
/// Positions count code points.
class TextBuffer {
 public:
  const std::u32string& characters() const { return characters_; }
  std::string text() const;
  /// The rules do not apply to a text that code sets. The caret goes to its end.
  void setText(std::string_view text);

  /// Characters and ranges such as "0-9a-f". After "^" come those that are refused instead, and a
  /// backslash takes away the meaning of "-" and "^". Empty allows everything.
  void setAllowed(std::string_view pattern);
  /// In UTF-16 units; 0 is no limit.
  void setMaxLength(std::size_t units) { maxLength_ = units; }
  bool isMultiline() const { return multiline_; }
  void setMultiline(bool multiline) { multiline_ = multiline; }

  std::size_t caret() const { return caret_; }
  std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
  std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  std::string selectedText() const;
  /// A position past the end is the end.
  void moveCaret(std::size_t position, bool extendSelection = false);

  /// Puts as much of `text` as the rules allow in place of the selection. False if nothing changed.
  bool insert(std::string_view text);
  /// Whether the last `insert` left out allowed characters because the limit was reached.
  bool wasCut() const { return cut_; }
  /// Removes the selection or else one character next to the caret. False if there is none.
  bool eraseBackward();
  bool eraseForward();

 private:
  bool allows(char32_t character) const;
  bool replaceSelection(std::u32string_view replacement);

  std::u32string characters_;
  std::u32string allowed_;
  std::size_t maxLength_ = 0;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  bool multiline_ = false;
  bool cut_ = false;
};

}  // namespace pelor
