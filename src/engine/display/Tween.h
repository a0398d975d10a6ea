#pragma once

#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/display/TimedAction.h"

namespace pelor {

class DisplayObject;

enum class Transition {
  Linear,
  EaseOut,
  EaseOutBack,  ///< Overshoots a little before it settles.
};

/// How far a value has come, from 0 to 1, when `ratio` of the time has passed.
double ease(Transition transition, double ratio);

/// Changes properties of a target over time:
///
///     juggler().tween(icon, 0.2).scaleTo(1).fadeTo(1).onComplete({this, &Pane::showNext});
///
/// Each property starts from the value that it has when the tween first runs, after any delay. The
/// target is held weakly; once it is disposed or gone, the tween is dropped without completing.
class Tween : public TimedAction {
 public:
  static constexpr int kForever = 0;

  /// Starts once it is added to a juggler; `Juggler::tween` does both. With an empty target, it
  /// changes no property but runs all the same.
  Tween(const Ref<Object>& target, double seconds);

  /// Lets a chain of settings end in a member: `fade_ = juggler().tween(this, 1).fadeTo(0);`
  operator Ref<Tween>() { return this; }

  // These throw if the target is not a display object.
  Tween& moveTo(double x, double y) { return xTo(x).yTo(y); }
  Tween& xTo(double x);
  Tween& yTo(double y);
  Tween& scaleTo(double scale) { return scaleXTo(scale).scaleYTo(scale); }
  Tween& scaleXTo(double scale);
  Tween& scaleYTo(double scale);
  Tween& fadeTo(double alpha);
  Tween& rotateTo(double radians);
  Tween& widthTo(double width);
  Tween& heightTo(double height);

  /// Any other property: `set` gets the values on the way.
  Tween& animate(double from, double to, Callback<void(double)> set);

  Tween& transition(Transition transition);
  Tween& delay(double seconds);
  /// How often it plays in all.
  Tween& repeat(int count = kForever);
  /// Every second repetition runs backwards.
  Tween& reverse();

  /// After each change of the properties.
  Tween& onUpdate(Callback<void()> callback);
  /// After the last repetition, when the tween has already left its juggler.
  Tween& onComplete(Callback<void()> callback);

  Ref<Object> target() const { return target_.lock(); }
  bool isComplete() const { return isComplete_; }

  void advanceTime(double seconds) override;

 protected:
  void onDispose() override;

 private:
  using Getter = double (DisplayObject::*)() const;
  using Setter = void (DisplayObject::*)(double);

  struct Property {
    Getter get = nullptr;
    Setter set = nullptr;
    Callback<void(double)> setOther = {};
    std::optional<double> from = {};
    double to = 0;
  };

  Tween& addProperty(Getter get, Setter set, double to);
  void rewind() override;
  void apply(double progress);

  Weak<Object> target_;
  /// The target, if it is a display object. Only used while `target_` is locked.
  DisplayObject* displayTarget_;
  bool hasTarget_;
  double duration_;
  double delay_ = 0;
  Transition transition_ = Transition::Linear;
  int repeatCount_ = 1;
  bool reverses_ = false;
  std::vector<Property> properties_;
  Callback<void()> onUpdate_;
  Callback<void()> onComplete_;

  double elapsed_ = 0;
  bool isComplete_ = false;
};

}  // namespace pelor
