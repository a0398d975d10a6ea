/*
 * Edits a string of code points around an anchor and a caret, whose span is the selection. Typing
 * and erasing both end in replaceSelection, which collapses the selection behind the new text;
 * insert first filters by allows and then trims to the limit.
 */
#include "engine/controls/input/TextBuffer.h"

#include "engine/base/Utf8.h"

namespace pelor {

std::string TextBuffer::text() const {
  return utf8::encode(characters_);
}

void TextBuffer::setText(std::string_view text) {
  characters_ = utf8::decode(text);
  moveCaret(characters_.size());
}

void TextBuffer::setAllowed(std::string_view pattern) {
  allowed_ = utf8::decode(pattern);
}

std::string TextBuffer::selectedText() const {
  return utf8::encode(characters_.substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextBuffer::moveCaret(std::size_t position, bool extendSelection) {
  caret_ = std::min(position, characters_.size());
  if (!extendSelection) anchor_ = caret_;
}

bool TextBuffer::insert(std::string_view text) {
  std::u32string accepted = utf8::decode(text);
  std::erase_if(accepted, [this](char32_t character) { return !allows(character); });
  cut_ = false;
  if (maxLength_ > 0) {
    const std::size_t kept = utf8::utf16Length(this->text()) - utf8::utf16Length(selectedText());
    // With a limit of 10, a text of 8 units and 3 of them selected, 5 are kept and 5 fit. The min
    // stops the unsigned subtraction from wrapping when setText stored more than the limit.
    const std::size_t room = maxLength_ - std::min(kept, maxLength_);
    const std::size_t wanted = accepted.size();
    accepted = utf8::decode(utf8::utf16Prefix(utf8::encode(accepted), room));
    cut_ = accepted.size() < wanted;
  }
  return !accepted.empty() && replaceSelection(accepted);
}

bool TextBuffer::eraseBackward() {
  // At 0, caret_ - 1 would wrap, be clamped to the end and select the whole text for erasing.
  if (!hasSelection() && caret_ > 0) moveCaret(caret_ - 1, true);
  return hasSelection() && replaceSelection({});
}

bool TextBuffer::eraseForward() {
  if (!hasSelection()) moveCaret(caret_ + 1, true);
  return hasSelection() && replaceSelection({});
}

bool TextBuffer::allows(char32_t character) const {
  if (character == U'\n') return multiline_;
  if (character < U' ' || character == U'\x7F') return false;

  // The last match decides: "0-9^5" accepts 7 but refuses 5, and a leading "^" starts from
  // everything allowed.
  bool allowed = allowed_.empty() || allowed_.front() == U'^';
  bool refusing = false;
  for (std::size_t i = 0; i < allowed_.size();) {
    if (allowed_[i] == U'^') {
      refusing = !refusing;
      ++i;
      continue;
    }
    const auto take = [&] {
      if (allowed_[i] == U'\\' && i + 1 < allowed_.size()) ++i;
      return allowed_[i++];
    };
    const char32_t first = take();
    char32_t last = first;
    // A dash with nothing after it is an ordinary character.
    if (i + 1 < allowed_.size() && allowed_[i] == U'-') {
      ++i;
      last = take();
    }
    if (character >= first && character <= last) allowed = !refusing;
  }
  return allowed;
}

bool TextBuffer::replaceSelection(std::u32string_view replacement) {
  const std::size_t begin = selectionBegin();
  const std::u32string before = characters_;
  characters_.replace(begin, selectionEnd() - begin, replacement);
  moveCaret(begin + replacement.size());
  // False if the replacement equals what was selected, though the caret has still moved.
  return characters_ != before;
}

}  // namespace pelor
