/*
 * Follows one finger per button, from its beginning to its end, and reports a tap if it was
 * released near its start and inside the button. touchId_ belongs to the button, while startPoint
 * is shared by all of them.
 */
#include "ui/toolkit/buttons/SpriteButton.h"

#include <cmath>

#include "engine/controls/TriggeringControl.h"
#include "engine/display/TouchEvent.h"

namespace pelor {
namespace {

/// Where the last touch on any sprite button began: a second finger elsewhere spoils a tap.
Point startPoint;

}  // namespace

void SpriteButton::onCreate() {
  Control::onCreate();
  on(Event::Touch, this, &SpriteButton::touchHandler);
}

void SpriteButton::abandonTouch(int touchId) {
  if (touchId_ == touchId) touchId_.reset();
}

void SpriteButton::touchHandler(TouchEvent& event) {
  const Touch& touch = event.touch();
  // A free button takes any finger; a busy one ignores the beginning of another.
  if (touch.phase == TouchPhase::Began && touchId_.value_or(touch.id) == touch.id) {
    touchId_ = touch.id;
    startPoint = touch.position;
  }
  if (touchId_ != touch.id || !touch.isOver()) return;

  // Released before the checks, so a failed tap also leaves the button free for the next touch.
  touchId_.reset();
  const Point way = touch.position - startPoint;
  const bool rested = std::abs(way.x) < tapTolerance.x && std::abs(way.y) < tapTolerance.y;
  if (touch.phase != TouchPhase::Ended || !rested || !isOnStage() || !touch.isInside(this)) return;
  {
    const TriggerScope tapped(*this);
    dispatch(Event::Triggered, touch.position);
  }
  playClickSound();
}

void SpriteButton::onDispose() {
  arg = {};
  Control::onDispose();
}

}  // namespace pelor
