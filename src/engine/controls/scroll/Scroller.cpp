/*
 * Turns touches, wheel notches and calls from code into the motion of two axes, and shows the
 * result in `draw`. Code and input only steer an axis or store a trip; `draw` then measures the
 * content, starts the stored trips against the measured ends, moves the scrolled sprite and
 * dispatches the events. One press is followed at a time, from beginPress through movePress to
 * endPress, while onFrame advances the glides.
 */
#include "engine/controls/scroll/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

namespace pelor {
namespace {

/// How far a finger moves before its tap becomes a drag.
constexpr double dragThreshold = 8;
/// A touch that stops content moving faster than this, in units a second, is no tap.
constexpr double catchSpeed = 60;
constexpr double wheelStep = 60;
constexpr double wheelSeconds = 0.25;
/// Showing content reveals real sizes, which may bring more content into view.
constexpr int maxMeasuringRounds = 8;

}  // namespace

bool Scroller::Axis::isOpenToPlayer() const {
  // On lets the player drag even content that fits, which then stretches and springs back.
  return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && motion.maximum() > 0);
}

Scroller::Scroller() {
  setSolid(true);
}

void Scroller::setSnapToPages(bool snap) {
  horizontal_.motion.setSnapsToPages(snap);
  vertical_.motion.setSnapsToPages(snap);
}

void Scroller::scrollToHorizontalPosition(double position, double seconds) {
  plan(horizontal_.trip, {position, seconds});
}

void Scroller::scrollToVerticalPosition(double position, double seconds) {
  plan(vertical_.trip, {position, seconds});
}

void Scroller::scrollToPageIndex(int page, double seconds) {
  // The page stays a number until startTrips, because its position depends on extents that `draw`
  // has yet to measure.
  plan(pageTrip_, {static_cast<double>(page), seconds});
}

void Scroller::stopScrolling() {
  cancelTrips();
  horizontal_.motion.hold();
  vertical_.motion.hold();
  // Both axes are at rest by now, so this settles them from where they were held.
  endPress(std::nullopt);
}

bool Scroller::isScrolling() const {
  return horizontal_.motion.isMoving() || vertical_.motion.isMoving();
}

void Scroller::abandonTouch(int touchId) {
  if (press_ && press_->id == touchId) endPress(std::nullopt);
}

Size Scroller::limitedAcross(Size content, Size view, bool growsDownward) {
  // Content of 500 by 900 in a view of 480 by 366 that grows downward becomes 480 by 900, which
  // leaves nothing to scroll sideways.
  return growsDownward ? Size{std::min(content.width, view.width), content.height}
                       : Size{content.width, std::min(content.height, view.height)};
}

void Scroller::reportScroll() {
  owesScroll_ = true;
  markInvalid(Invalid::Scroll);
}

void Scroller::onCreate() {
  Control::onCreate();
  viewport_ = add<Sprite>();
  scrolled_ = viewport_->add<Sprite>();
  on(Event::EnterFrame, this, &Scroller::onFrame);
  on(Event::Touch, this, &Scroller::onTouch);
  on(WheelEvent::Wheel, this, &Scroller::onWheel);
}

void Scroller::draw() {
  // Each round measures again, since showContent may have found other sizes. Trips are used up in
  // the first round, so later rounds do not restart them. After the last round the content is
  // drawn as it stands.
  for (int round = 0; round < maxMeasuringRounds; ++round) {
    updateExtents();
    startTrips();
    if (showContent({horizontalScrollPosition(), verticalScrollPosition()})) break;
  }
  viewport_->setClipRect(localBounds());
  scrolled_->setPosition(-horizontalScrollPosition(), -verticalScrollPosition());
  announceScroll();
}

void Scroller::onRemovedFromStage() {
  if (press_) endPress(std::nullopt);
  Control::onRemovedFromStage();
}

void Scroller::jump(Axis& axis, double position) {
  onSteered();
  pageTrip_.reset();
  axis.trip.reset();
  axis.motion.jumpTo(position);
  // The ends may not be known yet, so startTrips clamps the position after the next measurement.
  axis.needsClamping = true;
  markInvalid(Invalid::Scroll);
}

void Scroller::plan(std::optional<Trip>& slot, Trip trip) {
  onSteered();
  // `slot` may be pageTrip_ itself, so this reset has to come before the assignment.
  pageTrip_.reset();
  slot = trip;
  reportScroll();
}

void Scroller::cancelTrips() {
  onSteered();
  horizontal_.trip.reset();
  vertical_.trip.reset();
  pageTrip_.reset();
}

void Scroller::updateExtents() {
  // A subclass may report a fixed size instead of setting one.
  Size view = availableSize();
  if (width() != naturalSize().width) view.width = width();
  if (height() != naturalSize().height) view.height = height();

  const Size content = measureContent(view);
  setMeasuredSize(content);
  horizontal_.motion.setExtents(content.width, width());
  vertical_.motion.setExtents(content.height, height());
}

void Scroller::startTrips() {
  if (const auto trip = std::exchange(pageTrip_, std::nullopt)) {
    Axis& axis = horizontal_.motion.maximum() > 0 ? horizontal_ : vertical_;
    // pagePosition stops at the maximum: with a view of 480 and a maximum of 1000, page 2 starts
    // at 960 and page 3 at 1000.
    axis.trip = Trip{axis.motion.pagePosition(static_cast<int>(trip->goal)), trip->seconds};
  }
  for (Axis* axis : {&horizontal_, &vertical_}) {
    ScrollAxis& motion = axis->motion;
    // Clamping comes before the trip, so that an animation starts within the ends. The other order
    // would end the new glide, because jumpTo resets it.
    if (std::exchange(axis->needsClamping, false)) motion.jumpTo(motion.clamped(motion.position()));
    if (const auto trip = std::exchange(axis->trip, std::nullopt)) {
      motion.animateTo(trip->goal, trip->seconds);
    }
  }
}

void Scroller::announceScroll() {
  const Point position{horizontalScrollPosition(), verticalScrollPosition()};
  const Point maximum{maxHorizontalScrollPosition(), maxVerticalScrollPosition()};
  // The exchange stands first so that the flag is cleared even when the position has changed too.
  if (std::exchange(owesScroll_, false) || position != announcedPosition_ ||
      maximum != announcedMaximum_) {
    announcedPosition_ = position;
    announcedMaximum_ = maximum;
    owesScrollComplete_ = true;
    dispatch(Event::Scroll);
  }
  // A resting finger holds ScrollComplete back as much as a glide does; endPress marks the
  // scroller invalid, so that a later `draw` gets here again.
  if (!press_ && !isScrolling() && std::exchange(owesScrollComplete_, false)) {
    dispatch(Event::ScrollComplete);
  }
}

void Scroller::onFrame(Event& event) {
  if (!isScrolling()) return;
  const auto seconds = event.data().as<double>();
  horizontal_.motion.advance(seconds);
  vertical_.motion.advance(seconds);
  // Also needed after the step that ends a glide, since the `draw` it causes is the one that can
  // dispatch ScrollComplete.
  markInvalid(Invalid::Scroll);
}

/// An ordinary wheel also turns content that only scrolls sideways.
void Scroller::onWheel(WheelEvent& event) {
  const Point turn = event.notches();
  const bool vertical = std::abs(turn.y) >= std::abs(turn.x) && vertical_.isOpenToPlayer() &&
                        vertical_.motion.maximum() > 0;
  Axis& axis = vertical ? vertical_ : horizontal_;
  ScrollAxis& motion = axis.motion;
  // On content that only scrolls sideways, a turn of x 0 and y -1 gives 0 - (-1) = 1 notch, which
  // is 60 units forward.
  const double notches = vertical ? -turn.y : turn.x - turn.y;
  if (!isEnabled() || press_ || notches == 0) return;
  // Returning before stopPropagation leaves the event to the scrollers around this one.
  if (!axis.isOpenToPlayer() || motion.maximum() == 0) return;

  event.stopPropagation();
  cancelTrips();
  // Counts from where the axis is heading, not from where it is, so quick notches add up: a second
  // one during the glide makes the goal 120 units away instead of 60 from the present place.
  // cancelTrips leaves that glide running.
  const double goal = motion.snapsToPages()
                          ? motion.pagePosition(motion.pageIndex() + (notches > 0 ? 1 : -1))
                          : motion.destination() + notches * wheelStep;
  motion.animateTo(goal, wheelSeconds);
}

void Scroller::onTouch(TouchEvent& event) {
  const Touch& touch = event.touch();
  // While one finger is down, other touches are ignored until its press has ended.
  if (!press_) {
    if (touch.phase == TouchPhase::Began && isEnabled() && isOnStage()) beginPress(touch);
  } else if (touch.id == press_->id) {
    if (touch.phase == TouchPhase::Moved) movePress(touch);
    if (touch.phase == TouchPhase::Ended) endPress(touch.time);
    if (touch.phase == TouchPhase::Cancelled) endPress(std::nullopt);
  }
}

void Scroller::beginPress(const Touch& touch) {
  press_ = Press{.id = touch.id, .start = touch.locationIn(this)};
  bool caught = false;
  for (Axis* axis : {&horizontal_, &vertical_}) {
    // An axis that glides more slowly keeps going, and the touch can still become a tap.
    if (!axis->isOpenToPlayer() || axis->motion.speed() <= catchSpeed) continue;
    axis->motion.hold();
    caught = true;
  }
  if (!caught) return;
  cancelTrips();
  stage()->captureTouch(touch.id, this);
}

void Scroller::movePress(const Touch& touch) {
  const Point finger = touch.locationIn(this);
  if (!press_->dragging && !beginDragIfDue(touch, finger)) return;
  // dragTo ignores an axis on which no drag has begun, so one closed to the player stays still.
  horizontal_.motion.dragTo(finger.x, touch.time);
  vertical_.motion.dragTo(finger.y, touch.time);
  markInvalid(Invalid::Scroll);
}

bool Scroller::beginDragIfDue(const Touch& touch, Point finger) {
  const Point way = finger - press_->start;
  const bool vertical = std::abs(way.y) >= std::abs(way.x);
  const double distance = std::abs(vertical ? way.y : way.x);
  // The longer direction decides, and a tie counts as vertical. If that axis is closed, the press
  // stays undecided and is tested again at the next move.
  if (distance < dragThreshold || !(vertical ? vertical_ : horizontal_).isOpenToPlayer()) {
    return false;
  }

  // The content trails the finger by the threshold, so that it does not start with a jerk.
  const Point from = press_->start + way * (dragThreshold / distance);
  press_->dragging = true;
  // A trip left over would start at the next `draw`, and animateTo would end the drag under the
  // finger.
  cancelTrips();
  if (horizontal_.isOpenToPlayer()) horizontal_.motion.beginDrag(from.x, touch.time);
  if (vertical_.isOpenToPlayer()) vertical_.motion.beginDrag(from.y, touch.time);

  // Scrollers further up may have begun a press with the same touch; they have to drop it, or they
  // would start a drag of their own.
  for (auto above = parent(); above; above = above->parent()) {
    if (const auto control = refCast<Control>(above)) control->abandonTouch(touch.id);
  }
  stage()->captureTouch(touch.id, this);
  return true;
}

/// Without a time of release, nothing is thrown.
void Scroller::endPress(std::optional<double> releaseTime) {
  press_.reset();
  for (Axis* axis : {&horizontal_, &vertical_}) {
    ScrollAxis& motion = axis->motion;
    // A released drag may coast, snap or spring back. A drag without a release time, or an axis at
    // rest, settles instead, as it may have been held past an end or between two pages. A running
    // glide is left alone, and an axis at rest that still needs clamping waits for startTrips,
    // which knows the measured ends.
    if (motion.isDragging() && releaseTime) {
      motion.endDrag(*releaseTime);
    } else if (!axis->needsClamping && (motion.isDragging() || !motion.isMoving())) {
      motion.settle();
    }
  }
  markInvalid(Invalid::Scroll);
}

}  // namespace pelor
