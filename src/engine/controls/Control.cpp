/*
 * Collects changes to a control as flags and works them off together later. Setters add to
 * `pending_`, and `schedule` puts the control on the `ValidationQueue`, which calls `validate`. A
 * draw first moves the pending flags to `beingDrawn_`, so that whatever is marked meanwhile stays
 * apart and leads to another draw. A change of size is announced at once, even within a draw.
 */
#include "engine/controls/Control.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/controls/Theme.h"
#include "engine/controls/ValidationQueue.h"

namespace pelor {
namespace {

/// A control that is still invalid after this many draws in a row waits for the queue.
constexpr int maxDrawsAtOnce = 8;

}  // namespace

bool Control::Flags::has(InvalidationFlag flag) const {
  // While `all` is set, every flag counts as present, so `add` stores no names until `clear`.
  return all || std::ranges::find(named, flag) != named.end();
}

void Control::Flags::add(InvalidationFlag flag) {
  if (!has(flag)) named.push_back(flag);
}

void Control::Flags::clear() {
  all = false;
  named.clear();
}

void Control::invalidate() {
  pending_.all = true;
  schedule();
}

void Control::markInvalid(InvalidationFlag flag) {
  pending_.add(flag);
  schedule();
}

bool Control::isInvalid() const {
  return pending_.any() || beingDrawn_.any();
}

bool Control::isInvalid(InvalidationFlag flag) const {
  return pending_.has(flag) || beingDrawn_.has(flag);
}

void Control::validate() {
  if (drawing_ || initializing_ || isDisposed() || !pending_.any()) return;
  // Drawing can run code that drops the last other reference; this one keeps the members valid to
  // the end.
  const Ref<Control> self = this;
  initializeOnce();
  for (int draws = 0; draws < maxDrawsAtOnce && pending_.any() && !isDisposed(); ++draws) {
    drawOnce();
  }
  // Hands over what is still pending after the last draw; with nothing pending it does nothing.
  schedule();
}

double Control::width() const {
  return explicitWidth_.value_or(naturalSize().width);
}

double Control::height() const {
  return explicitHeight_.value_or(naturalSize().height);
}

void Control::setWidth(double width) {
  setExplicitSize(width, explicitHeight_);
}

void Control::setHeight(double height) {
  setExplicitSize(explicitWidth_, height);
}

void Control::setExplicitSize(std::optional<double> width, std::optional<double> height) {
  if (width == explicitWidth_ && height == explicitHeight_) return;
  // Must be read before the fields change. Setting a width of 80 where the natural width is 80
  // marks the size but sends no event.
  const Size before = size();
  explicitWidth_ = width;
  explicitHeight_ = height;
  markSizeInvalid();
  announceResize(before);
}

Size Control::naturalSize() const {
  return {std::max(measuredSize_.width, minSize_.width),
          std::max(measuredSize_.height, minSize_.height)};
}

void Control::setMinSize(double width, double height) {
  if (minSize_ == Size{width, height}) return;
  const Size before = size();
  minSize_ = {width, height};
  markSizeInvalid();
  announceResize(before);
}

void Control::setEnabled(bool enabled) {
  change(enabled_, enabled, Invalid::State);
}

Ref<DisplayObject> Control::hitTest(Point local) {
  if (auto child = Sprite::hitTest(local)) return child;
  return solid_ ? DisplayObject::hitTest(local) : nullptr;
}

void Control::setMeasuredSize(Size measured) {
  if (measured == measuredSize_) return;
  const Size before = size();
  measuredSize_ = measured;
  // With both sides set, a new measurement leaves the size as it was, and nothing is marked.
  if (size() != before) markSizeInvalid();
  announceResize(before);
}

Size Control::availableSize() const {
  return {explicitWidth_.value_or(Size::unlimited), explicitHeight_.value_or(Size::unlimited)};
}

void Control::onAddedToStage() {
  Sprite::onAddedToStage();
  // Stays false if no theme covers the control, so the next entry to the stage asks again.
  if (!styled_) styled_ = Theme::style(*this);
  initializeOnce();
  schedule();
}

// A fault in one control's content is traced, so that those around it still get laid out.

void Control::initializeOnce() {
  // The flag is set before the work, so an `initialize` that fails is not repeated.
  if (std::exchange(initialized_, true)) return;
  initializing_ = true;
  guarded("initializing a control", [this] { initialize(); });
  initializing_ = false;
}

void Control::drawOnce() {
  std::swap(pending_, beingDrawn_);
  drawing_ = true;
  guarded("drawing a control", [this] { draw(); });
  drawing_ = false;
  beingDrawn_.clear();
}

void Control::schedule() {
  // A draw in progress needs no entry, because `validate` looks at `pending_` again afterwards.
  if (!queued_ && !drawing_ && pending_.any()) ValidationQueue::add(*this);
}

void Control::markSizeInvalid() {
  if (drawing_) {
    // The rest of this draw sees the flag, and `clear` then drops it without another draw.
    beingDrawn_.add(Invalid::Size);
  } else {
    markInvalid(Invalid::Size);
  }
}

void Control::announceResize(Size before) {
  if (size() == before) return;
  onResize();
  dispatch(Event::Resize);
}

void validateIfControl(const Ref<DisplayObject>& object) {
  if (const auto control = refCast<Control>(object)) control->validate();
}

}  // namespace pelor
