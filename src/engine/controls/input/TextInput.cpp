/*
 * Connects a TextBuffer to touch, key and input method events and draws its state. Handlers change
 * the buffer or the composition and end in afterEdit, which marks the input invalid and reports
 * changed text; draw then rebuilds the styled text, the selection and the caret. Touches and caret
 * keys validate first, because they look up positions in the laid-out field. The blink call exists
 * from focus in to focus out and also tells onFocusOut whether there is anything to end.
 */
#include "engine/controls/input/TextInput.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/runtime/TextInputHost.h"

namespace pelor {
namespace {

constexpr char32_t passwordDot = U'•';
constexpr double placeholderAlpha = 0.5;
constexpr double caretWidth = 1.5;
// The time between two toggles, so a full blink takes one second.
constexpr double blinkSeconds = 0.5;
constexpr Rgb selectionColor = 0x3D8BFF;
constexpr double selectionAlpha = 0.4;
constexpr Point gutter{TextField::gutter, TextField::gutter};

/// The offset nearest to `offset` that keeps the span from `begin` to `end` inside `view`, and
/// shows no room beyond a content of `length`.
double keepInView(double offset, double begin, double end, double view, double length) {
  offset = std::max(offset, std::min(0.0, view - length));
  // With a view of 100, a content of 250 and a caret from 180 to 184, an offset of 0 becomes -84,
  // which puts the caret's end at the view's edge. The outer max comes last, so a span wider than
  // the view shows its beginning.
  return std::max(std::min({offset, view - end, 0.0}), -begin);
}

}  // namespace

void TextInput::setText(std::string_view text) {
  // Setting the same text again neither moves the caret nor sends Change.
  if (text == buffer_.text()) return;
  buffer_.setText(text);
  afterEdit(true);
}

void TextInput::setMultiline(bool multiline) {
  buffer_.setMultiline(multiline);
  markInvalid(Invalid::Layout);
}

void TextInput::setBackgroundSkin(const Ref<DisplayObject>& skin) {
  if (skin == skin_) return;
  disposeAndReset(skin_);
  skin_ = skin;
  // Measured before draw stretches the skin to the size of the input.
  skinSize_ = skin ? Size{skin->width(), skin->height()} : Size{};
  if (skin) addChildAt(skin, 0);
  markInvalid(Invalid::Layout);
}

bool TextInput::hasFocus() const {
  return isOnStage() && stage()->focus() == this;
}

void TextInput::setFocus() {
  // Off the stage the wish is only noted, and onAddedToStage calls this again. On the stage a
  // disabled input ignores it.
  wantsFocus_ = !isOnStage();
  if (isOnStage() && isEnabled()) stage()->setFocus(this);
}

void TextInput::clearFocus() {
  wantsFocus_ = false;
  if (hasFocus()) stage()->setFocus(nullptr);
}

void TextInput::selectRange(std::size_t begin, std::size_t end) {
  // The first call collapses the selection at begin, the second leaves the anchor there and puts
  // the caret at end.
  buffer_.moveCaret(begin);
  buffer_.moveCaret(end, true);
  afterEdit(false);
}

void TextInput::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (!enabled) clearFocus();
}

void TextInput::onCreate() {
  Control::onCreate();
  setSolid(true);
  viewport_ = add<Sprite>({.touchable = false});
  content_ = viewport_->add<Sprite>();
  // The order of adding puts the selection behind the text and the caret in front of it.
  selection_ = content_->add<Sprite>({.alpha = selectionAlpha});
  field_ = content_->add<TextField>();
  caret_ = content_->add<Quad>({.visible = false}, caretWidth, 1);

  on(Event::Touch, this, &TextInput::onTouch);
  on(KeyEvent::KeyDown, this, &TextInput::onKey);
  on(TextEvent::Typed, this, &TextInput::onTyped);
  on(TextEvent::Composing, this, &TextInput::onComposing);
  on(FocusEvent::FocusIn, this, &TextInput::onFocusIn);
  on(FocusEvent::FocusOut, this, &TextInput::onFocusOut);
}

void TextInput::onAddedToStage() {
  Control::onAddedToStage();
  if (wantsFocus_) setFocus();
}

void TextInput::onDispose() {
  clearFocus();
  // Ends the blinking and the host's text input if the focus event has not done so. After a
  // handled event blink_ is empty and this returns at once.
  onFocusOut();
  Control::onDispose();
}

void TextInput::onTouch(TouchEvent& event) {
  const bool began = event.phase() == TouchPhase::Began;
  if (!isEnabled() || !(began || event.phase() == TouchPhase::Moved)) return;
  if (began) setFocus();
  // A focus listener may have disposed the input.
  if (isDisposed()) return;

  validate();
  const std::size_t position = field_->layout().caretAt(event.touch().locationIn(field_) - gutter);
  // A plain press starts a new selection; dragging or shift keeps the anchor and extends it. If
  // the layout holds the placeholder, the buffer clamps the position to its own end, 0.
  buffer_.moveCaret(position, !began || event.modifiers().shift);
  afterEdit(false);
}

void TextInput::onKey(KeyEvent& event) {
  // While an input method composes, the keys are its own.
  if (!composition_.empty()) return;
  switch (event.key()) {
    case Key::Backspace:
      return afterEdit(buffer_.eraseBackward());
    case Key::Delete:
      return afterEdit(buffer_.eraseForward());
    case Key::Enter:
      return buffer_.isMultiline() ? afterEdit(buffer_.insert("\n")) : dispatch(Enter);
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
      // caretAfterMove reads the layout, which must match the buffer by then.
      validate();
      buffer_.moveCaret(caretAfterMove(event), event.modifiers().shift);
      return afterEdit(false);
    default:
      if (event.modifiers().control) onShortcut(event);
  }
}

void TextInput::onShortcut(KeyEvent& event) {
  if (event.key() == Key::A) return selectRange(0, buffer_.characters().size());
  if (!TextInputHost::hasCurrent()) return;
  TextInputHost& host = TextInputHost::current();
  if (event.key() == Key::V) return insertTyped(host.clipboardText());

  const bool cuts = event.key() == Key::X;
  // A masked text can be neither copied nor cut.
  if (!(cuts || event.key() == Key::C) || masked_ || !buffer_.hasSelection()) return;
  host.setClipboardText(buffer_.selectedText());
  if (cuts) afterEdit(buffer_.eraseBackward());
}

std::size_t TextInput::caretAfterMove(KeyEvent& event) const {
  const std::size_t caret = buffer_.caret();
  // Left or Right without shift first goes to the selection's edge: with 2 to 5 selected and the
  // caret at 5, Left gives 2, not 4.
  const bool collapses = buffer_.hasSelection() && !event.modifiers().shift;
  const TextLayout& layout = field_->layout();
  const Rect box = layout.characterBox(caret);
  const double middle = box.center().y;
  const double lineStep = box.height + format_.leading;
  switch (event.key()) {
    case Key::Left:
      // The max keeps a caret at 0 from wrapping below zero. Right needs no such check, because
      // moveCaret clamps to the end.
      return collapses ? buffer_.selectionBegin() : std::max<std::size_t>(caret, 1) - 1;
    case Key::Right:
      return collapses ? buffer_.selectionEnd() : caret + 1;
    case Key::Up:
      // Aims at the middle of the neighbouring line, at the caret's current x.
      return layout.caretAt({box.x, middle - lineStep});
    case Key::Down:
      return layout.caretAt({box.x, middle + lineStep});
    case Key::Home:
      return layout.lines()[layout.lineOf(caret)].begin;
    default:
      // The End key: a point far to the right on the same line finds the last position there.
      return layout.caretAt({Size::unlimited, middle});
  }
}

void TextInput::onTyped(TextEvent& event) {
  // The typed text takes the place of the composition, which must be gone before listeners run.
  composition_.clear();
  insertTyped(event.text());
}

void TextInput::insertTyped(std::string_view text) {
  afterEdit(buffer_.insert(text));
  // Change goes out before Full, and its listener may have disposed the input.
  if (buffer_.wasCut() && !isDisposed()) dispatch(Full);
}

void TextInput::onComposing(TextEvent& event) {
  composition_ = masked_ ? "" : event.text();
  // A negative cursor counts as 0; showCaret limits the upper end.
  compositionCursor_ = static_cast<std::size_t>(std::max(event.cursor(), 0));
  afterEdit(false);
}

void TextInput::onFocusIn() {
  blink_ = juggler().repeatCall({this, [this] { caret_->setVisible(!caret_->visible()); }},
                                blinkSeconds);
  afterEdit(false);
}

void TextInput::onFocusOut() {
  if (!blink_) return;
  disposeAndReset(blink_);
  composition_.clear();
  if (TextInputHost::hasCurrent()) TextInputHost::current().stopTextInput();
  afterEdit(false);
}

void TextInput::afterEdit(bool changed) {
  // Together with the redraw, which shows the caret again, this keeps it visible for a full
  // interval after each edit.
  if (blink_) blink_->restart();
  markInvalid(Invalid::Data);
  // Comes last, since a listener may dispose the input.
  if (changed) dispatch(Event::Change);
}

void TextInput::draw() {
  // The text goes first because the line height comes from its layout. The measured size is set
  // before width() and height() are read, as it stands in for a missing size.
  showText();
  const double lineHeight = field_->layout().characterBox(0).height + 2 * TextField::gutter;
  setMeasuredSize({skinSize_.width, std::max(skinSize_.height, lineHeight + padding_.vertical())});
  if (skin_) skin_->setSize(width(), height());

  const Rect view{0, 0, std::max(0.0, width() - padding_.horizontal()),
                  std::max(lineHeight, height() - padding_.vertical())};
  viewport_->setPosition(padding_.left, padding_.top);
  viewport_->setClipRect(view);
  field_->setWrap(buffer_.isMultiline() ? TextWrap::Words : TextWrap::None);
  const double needed = field_->textWidth() + 2 * TextField::gutter;
  // A single line may grow wider than the view and is then scrolled by showCaret; a multiline
  // field keeps the view's width so that it wraps there.
  field_->setWidth(buffer_.isMultiline() ? view.width : std::max(view.width, needed));
  showSelection();
  showCaret(view);
}

void TextInput::showText() {
  std::u32string shown = buffer_.characters();
  // One dot for each code point, so buffer positions also hold in the layout.
  if (masked_) shown.assign(shown.size(), passwordDot);
  const bool isEmpty = shown.empty() && composition_.empty();

  TextFormat underlined = format_;
  underlined.underline = true;
  // The composition sits at the caret: "abcd" with the caret at 2 and "x" composed shows as
  // "abxcd". For an empty input the placeholder is the first piece and the other two are empty.
  StyledText text(isEmpty ? placeholder_ : utf8::encode(shown.substr(0, buffer_.caret())), format_);
  text.append(composition_, underlined);
  text.append(utf8::encode(shown.substr(buffer_.caret())), format_);
  field_->setFormat(format_);
  field_->setStyledText(std::move(text));
  field_->setAlpha(isEmpty ? placeholderAlpha : 1);
}

void TextInput::showSelection() {
  selection_->disposeChildren();
  // A composition shifts the layout's positions away from the buffer's.
  if (!hasFocus() || !composition_.empty()) return;
  for (const TextLayout::Line& line : field_->layout().lines()) {
    const std::size_t begin = std::max(line.begin, buffer_.selectionBegin());
    const std::size_t end = std::min(line.end, buffer_.selectionEnd());
    if (begin >= end) continue;
    const Rect area = field_->charBounds(begin).united(field_->charBounds(end - 1));
    selection_->add<Quad>({.x = area.x, .y = area.y}, area.width, area.height, selectionColor);
  }
}

void TextInput::showCaret(const Rect& view) {
  // With no composition this is 0, whatever cursor was stored before.
  const std::size_t composed = std::min(compositionCursor_, utf8::characterCount(composition_));
  // Without focus the first character is used, which scrolls the content back to its start.
  const Rect box = field_->charBounds(hasFocus() ? buffer_.caret() + composed : 0);
  caret_->place({.x = box.x, .y = box.y, .height = box.height, .visible = hasFocus()});
  caret_->setColor(format_.color);
  content_->setX(
      keepInView(content_->x(), box.x - gutter.x, box.x + gutter.x, view.width, field_->width()));
  content_->setY(keepInView(content_->y(), box.y - gutter.y, box.bottom() + gutter.y, view.height,
                            field_->height()));

  if (!hasFocus() || !TextInputHost::hasCurrent()) return;
  // Read after the content has been scrolled, so that each focused draw gives the host the caret's
  // current place.
  const Rect area = stage()->toSurface().apply(caret_->globalBounds());
  TextInputHost::current().startTextInput(
      {toInt32(area.x), toInt32(area.y), toInt32(area.width), toInt32(area.height)});
}

}  // namespace pelor
