/*
 * Turns the wheel frame by frame through three states: `turning`, `stopping` and `finished`.
 * `runToIndex` works out the travel and joins the juggler; `turn` moves the angle until the travel
 * is used up, the stop clip's completion moves the state to `finished`, and the next step calls
 * `finish`, which leaves the juggler and raises the event. `_lastIndex` must match the slot at the
 * pointer whenever the wheel rests, because the next travel is counted from it.
 */
#include "ui/turntable/Pinwheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "ui/turntable/ItemGroup.h"

namespace pelor::ui::turntable {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double baseTravel = 4 * pi;
constexpr double acceleration = 5 * pi;
constexpr double speedFloor = pi / 18;
constexpr double pointerPivotY = 97;

constexpr int turning = 0;
constexpr int stopping = 1;
constexpr int finished = 2;

/// The light's offset from the top: that of the slot nearest the pointer, within half a slot.
double lightOffset(double angle) {
  const double slot = pi / 4;
  // Worked in degrees, an angle of 50 gives 72.5 mod 45 - 22.5 = 5, and 40 gives 17.5 - 22.5 = -5.
  // `fmod` keeps the sign of its dividend, hence the correction for a negative rest.
  double rest = std::fmod(angle + slot / 2, slot);
  if (rest < 0) rest += slot;
  return rest - slot / 2;
}

}  // namespace

Pinwheel::Pinwheel() = default;

Pinwheel::~Pinwheel() = default;

double Pinwheel::radian() {
  return pi / 4;
}

void Pinwheel::onCreate() {
  Sprite::onCreate();
  const auto group = load_.group();
  group->loadImage("turntable/pinwheel_bg", "bg");
  group->loadImage("turntable/pinwheel_light", "light");
  group->loadImage("turntable/pinwheel_point", "point");
  group->loadAnimPack("ui/turntable", "clips");
  group->start({this, &Pinwheel::build});
}

void Pinwheel::onDispose() {
  load_.cancel();
  leaveJugglers();
  running_ = false;
  if (lightEffect_) lightEffect_->dispose();
  lightEffect_ = nullptr;
  pack_ = nullptr;
  Sprite::onDispose();
}

void Pinwheel::build(const Ref<ResLoadingGroup>& loaded) {
  pack_ = loaded->getAnimationPack("clips");
  const auto background = loaded->getImage("bg");
  const auto light = loaded->getImage("light");
  const auto pointer = loaded->getImage("point");
  // The layers are made all together or not at all, so a ring that exists proves that the light
  // and background do too.
  if (!background || !light || !pointer) return;

  // Children are added from back to front: the light lies under the icons and the pointer over
  // them.
  background_ = addChild({.touchable = false}, background);
  background_->setPivot(background_->width() / 2, background_->height() / 2);
  light_ = addChild({.touchable = false}, light);
  light_->setPivot(light_->width() / 2, light_->height());
  ring_ = add<ItemGroup>(pack_);
  pointer_ = addChild({.touchable = false}, pointer);
  pointer_->setPivot(pointer_->width() / 2, pointerPivotY);
  show();
}

void Pinwheel::runToIndex(int index) {
  if (running_) return;
  running_ = true;
  if (index < 0 || index >= TotalCount || !ring_) {
    // Nothing to turn to: the spin ends on the next frame, with its prize.
    _effectState = finished;
    juggler().add(this);
    return;
  }
  // Turning clockwise brings lower slots to the top, so the count runs backward. From slot 0 to
  // slot 3 it is -3 + 8 = 5 steps: slot 3 stands at 3π/4, and 5π/4 more brings it to the top. The
  // same slot again gives 0 steps, just the two whole turns.
  int slots = _lastIndex - index;
  if (slots < 0) slots += TotalCount;
  _startAngle = angle_;
  _currentMoveAnge = 0;
  _currentMoveSpeed = 0;
  _effectState = turning;
  _targetAngle = baseTravel + slots * radian();
  _lastIndex = index;
  juggler().add(this);
}

void Pinwheel::advanceTime(double seconds) {
  switch (_effectState) {
    case turning:
      turn(seconds);
      break;
    case stopping:
      // Its end lets the clip go from inside its own step.
      if (const auto clip = lightEffect_) clip->advanceTime(seconds);
      if (ring_) ring_->advanceTime(seconds);
      break;
    default:
      finish();
      break;
  }
}

// Moves the wheel by one frame. The rate is the least of the growing speed, the cap and the angle
// left; once the angle left is the least, the wheel slows in proportion to it. That alone would
// only creep toward the target, so `speedFloor` carries it past.
void Pinwheel::turn(double seconds) {
  const double remaining = _targetAngle - _currentMoveAnge;
  // The test comes before the addition, so the term may pass the cap by one frame's gain.
  if (_currentMoveSpeed < MaxSpeed) _currentMoveSpeed += acceleration * seconds;
  double rate = std::min({remaining, _currentMoveSpeed, MaxSpeed});
  if (rate <= speedFloor) rate = speedFloor;
  _currentMoveAnge += rate * seconds;
  if (_currentMoveAnge > _targetAngle) {
    // Clamped so that the wheel rests exactly on a slot; an overshoot would add up over the spins,
    // as `_startAngle` takes up the last angle.
    _currentMoveAnge = _targetAngle;
    startStopEffect();
  }
  angle_ = _startAngle + _currentMoveAnge;
  show();
}

void Pinwheel::show() {
  if (background_) background_->setRotation(angle_);
  if (ring_) ring_->setRotation(angle_);
  if (light_) light_->setRotation(lightOffset(angle_));
}

// Reached only from `turn`, which needs a ring, so `light_` and `ring_` are used here without a
// test. The clip takes the still light's place and angle until it completes.
void Pinwheel::startStopEffect() {
  _effectState = stopping;
  lightEffect_ = pack_ ? pack_->createAnimation("light_effect") : nullptr;
  if (!lightEffect_) {
    _effectState = finished;
    return;
  }
  lightEffect_->setRotation(light_->rotation());
  lightEffect_->setTouchable(false);
  lightEffect_->setCompleteCB({this, &Pinwheel::endStopEffect});
  light_->setVisible(false);
  addChildAt(lightEffect_, childIndex(light_) + 1);
  ring_->playEffectbyIndex(_lastIndex);
}

void Pinwheel::endStopEffect() {
  if (light_) light_->setVisible(true);
  if (lightEffect_) lightEffect_->dispose();
  lightEffect_ = nullptr;
  if (ring_) ring_->removeEffect();
  _effectState = finished;
}

// The flag and the juggler are cleared before the event, so a listener may start the next spin
// from inside it.
void Pinwheel::finish() {
  running_ = false;
  leaveJugglers();
  dispatch(GameEvent::TURNTABLE_OVER);
}

}  // namespace pelor::ui::turntable
