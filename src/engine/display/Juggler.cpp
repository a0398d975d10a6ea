/*
 * Keeps a list of animatables and passes each tick on to them. Membership is recorded twice, in
 * `objects_` here and in the object's own `jugglers_`, and both must change together. Removal only
 * empties a slot, so indexes stay valid while a tick walks the list; the end of the outermost tick
 * closes the gaps.
 */
#include "engine/display/Juggler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace pelor {
namespace {

bool isTweenOf(const Ref<Animatable>& object, const Ref<Object>& target) {
  const auto* tween = dynamic_cast<const Tween*>(object.get());
  // Empty slots fail the cast and an empty target matches nothing, so callers need not check for
  // either.
  return tween && target && tween->target() == target;
}

}  // namespace

Juggler::~Juggler() {
  purge();
}

void Juggler::add(const Ref<Animatable>& object) {
  if (!object || object.object()->isDisposed() || isDisposed() || contains(object)) return;
  if (auto* action = dynamic_cast<TimedAction*>(object.get())) action->lastJuggler_ = this;
  object->jugglers_.push_back(this);
  objects_.push_back(object);
}

void Juggler::remove(const Ref<Animatable>& object) {
  // Past this check the search is sure to find the object, so the index is valid.
  if (!contains(object)) return;
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  removeAt(static_cast<std::size_t>(found - objects_.begin()));
}

bool Juggler::contains(const Ref<Animatable>& object) const {
  return object && std::ranges::count(object->jugglers_, this) > 0;
}

void Juggler::purge() {
  // They are let go together at the end, since one of them may be all that holds this juggler.
  std::vector<Ref<Animatable>> dropped;
  for (auto& object : objects_) {
    if (!object) continue;
    std::erase(object->jugglers_, this);
    dropped.push_back(std::move(object));
  }
  // A running tick still indexes the slots, so they are left empty for it to clear away.
  if (tickDepth_ == 0) objects_.clear();
}

Tween& Juggler::tween(const Ref<Object>& target, double seconds) {
  const auto tween = make<Tween>(target, seconds);
  add(tween);
  if (isDisposed()) {
    tween->dispose();
    // `add` refused the tween, so this `Ref` keeps the returned reference valid, until the next
    // refused tween replaces it.
    refusedTween_ = tween;
  }
  return *tween;
}

void Juggler::removeTweens(const Ref<Object>& target) {
  // A dropped tween may hold the last other `Ref` to this juggler.
  const Ref<Juggler> self = this;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (isTweenOf(objects_[i], target)) removeAt(i);
  }
}

bool Juggler::containsTweens(const Ref<Object>& target) const {
  return std::ranges::any_of(objects_,
                             [&](const auto& object) { return isTweenOf(object, target); });
}

Ref<DelayedCall> Juggler::delayCall(Callback<void()> call, double seconds) {
  return repeatCall(std::move(call), seconds, 1);
}

Ref<DelayedCall> Juggler::repeatCall(Callback<void()> call, double interval, int repeatCount) {
  auto delayedCall = make<DelayedCall>(std::move(call), interval, repeatCount);
  add(delayedCall);
  return delayedCall;
}

void Juggler::advanceTime(double seconds) {
  const Ref<Juggler> self = this;
  elapsedTime_ += seconds;
  ++tickDepth_;
  // Additions go to the end, beyond this count. With three objects at the start, one added by the
  // first gets index 3 and is not reached in this tick.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, because the object may remove itself or an addition may reallocate the list while it
    // is being advanced.
    const Ref<Animatable> object = objects_[i];
    if (!object) continue;
    if (object.object()->isDisposed()) {
      removeAt(i);
    } else {
      guarded("an animation", [&] { object->advanceTime(seconds); });
    }
  }
  // An object may advance this juggler again within a tick; closing gaps in the inner one would
  // shift the outer one's indexes.
  if (--tickDepth_ == 0) std::erase_if(objects_, [](const auto& object) { return !object; });
}

int Juggler::size() const {
  return static_cast<int>(std::ranges::count_if(
      objects_, [](const auto& object) { return object && !object.object()->isDisposed(); }));
}

void Juggler::onDispose() {
  purge();
  leaveJugglers();
  Object::onDispose();
}

void Juggler::removeAt(std::size_t index) {
  // Moved out, so that the object is released only on return, after both lists have dropped it.
  // The slot must not be empty.
  const Ref<Animatable> object = std::move(objects_[index]);
  std::erase(object->jugglers_, this);
}

}  // namespace pelor
