/*
 * Carries a list of properties from start to end values as `advanceTime` receives time. Each step
 * works out the round, the ratio within it and the direction, eases the ratio and passes it to
 * `apply`, which calls the setters and then `onUpdate_`. Those calls may stop, rewind or dispose
 * the tween, so its state is compared again before it completes.
 */
#include "engine/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"
#include "engine/display/DisplayObject.h"

namespace pelor {

double ease(Transition transition, double ratio) {
  // Overshoots by a tenth of the way.
  constexpr double kOvershoot = 1.70158;
  // The ends are returned as they are, so a tween finishes on exact values. At ratio 0.5,
  // `EaseOut` gives 1 - 0.125 = 0.875, and `EaseOutBack` is already at about 1.09.
  if (transition == Transition::Linear || ratio <= 0 || ratio >= 1) return ratio;
  const double rest = ratio - 1;
  if (transition == Transition::EaseOut) return 1 + rest * rest * rest;
  return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

// `hasTarget_` tells a tween made without a target from one whose target has gone, as the weak
// reference is empty in both cases. The duration has a lower limit because `advanceTime` divides
// by it.
Tween::Tween(const Ref<Object>& target, double seconds)
    : target_(target),
      displayTarget_(dynamic_cast<DisplayObject*>(target.get())),
      hasTarget_(target),
      duration_(std::max(kShortestTime, seconds)) {}

Tween& Tween::xTo(double x) {
  return addProperty(&DisplayObject::x, &DisplayObject::setX, x);
}

Tween& Tween::yTo(double y) {
  return addProperty(&DisplayObject::y, &DisplayObject::setY, y);
}

Tween& Tween::scaleXTo(double scale) {
  return addProperty(&DisplayObject::scaleX, &DisplayObject::setScaleX, scale);
}

Tween& Tween::scaleYTo(double scale) {
  return addProperty(&DisplayObject::scaleY, &DisplayObject::setScaleY, scale);
}

Tween& Tween::fadeTo(double alpha) {
  return addProperty(&DisplayObject::alpha, &DisplayObject::setAlpha, alpha);
}

Tween& Tween::rotateTo(double radians) {
  return addProperty(&DisplayObject::rotation, &DisplayObject::setRotation, radians);
}

Tween& Tween::widthTo(double width) {
  return addProperty(&DisplayObject::width, &DisplayObject::setWidth, width);
}

Tween& Tween::heightTo(double height) {
  return addProperty(&DisplayObject::height, &DisplayObject::setHeight, height);
}

Tween& Tween::addProperty(Getter get, Setter set, double to) {
  // Comes before the type check, so an empty target does not throw.
  if (!hasTarget_) return *this;
  if (!displayTarget_) throw Error("The target of this tween is not a display object");
  properties_.push_back({.get = get, .set = set, .to = to});
  return *this;
}

Tween& Tween::animate(double from, double to, Callback<void(double)> set) {
  // `from` is given here, so `apply` does not reach for the getter, which is null.
  properties_.push_back({.setOther = std::move(set), .from = from, .to = to});
  return *this;
}

Tween& Tween::transition(Transition transition) {
  transition_ = transition;
  return *this;
}

Tween& Tween::delay(double seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::repeat(int count) {
  repeatCount_ = count;
  return *this;
}

Tween& Tween::reverse() {
  reverses_ = true;
  return *this;
}

Tween& Tween::onUpdate(Callback<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::advanceTime(double seconds) {
  // Keeps the tween alive to the end of this call, even if `cancel` or a callback drops the last
  // other reference.
  const Ref<Tween> self = this;
  const Ref<Object> target = target_.lock();
  const auto hasLostTarget = [&] { return hasTarget_ && (!target || target->isDisposed()); };
  if (isComplete_ || isDisposed() || hasLostTarget()) return cancel();

  elapsed_ += seconds;
  const double played = elapsed_ - delay_;
  if (played <= 0) return;

  // The tolerance lets a tween finish when the sum of its steps falls just short of the end.
  const bool isAtEnd =
      repeatCount_ != kForever && played + kTimeTolerance >= duration_ * repeatCount_;
  // With a duration of 2 and 3 rounds, 5 seconds played give round 2 and ratio 0.5. At 6 seconds
  // `floor` would start a round 3 at ratio 0, so the end is set to round 2 and ratio 1 instead.
  const double round = isAtEnd ? repeatCount_ - 1 : std::floor(played / duration_);
  const double ratio = isAtEnd ? 1 : played / duration_ - round;
  const bool isBackwards = reverses_ && std::fmod(round, 2) == 1;

  const bool wasRunning = isRunning();
  const double elapsed = elapsed_;
  apply(ease(transition_, isBackwards ? 1 - ratio : ratio));
  const bool wasInterrupted = isRunning() != wasRunning || elapsed_ != elapsed || hasLostTarget();
  if (!isAtEnd || wasInterrupted) return;

  // Until `rewind` clears this, a further `advanceTime` only cancels.
  isComplete_ = true;
  cancel();
  onComplete_();
}

void Tween::apply(double progress) {
  // All start values are read before the first is changed: a width depends on the scale.
  for (Property& property : properties_) {
    if (!property.from) property.from = (displayTarget_->*property.get)();
  }
  // By index and by value, since a setter may add to the properties or dispose the tween.
  const std::size_t count = properties_.size();
  // The count is fixed, so a property added by a setter waits for the next step. Disposal is
  // checked before indexing because `onDispose` empties the vector.
  for (std::size_t i = 0; i < count && !isDisposed(); ++i) {
    const Property property = properties_[i];
    const double value = std::lerp(*property.from, property.to, progress);
    if (property.set) {
      (displayTarget_->*property.set)(value);
    } else {
      property.setOther(value);
    }
  }
  onUpdate_();
}

// Start values read in the first run are kept, so a replay begins from them and not from the
// current state.
void Tween::rewind() {
  elapsed_ = 0;
  isComplete_ = false;
}

void Tween::onDispose() {
  properties_.clear();
  onUpdate_.reset();
  onComplete_.reset();
  TimedAction::onDispose();
}

}  // namespace pelor
