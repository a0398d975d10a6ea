#pragma once

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class AnimationPack;
class Image;
class MovieClip;
class ResLoadingGroup;
}  // namespace pelor

namespace pelor::ui::turntable {

class ItemGroup;

/// The turning wheel, about its own origin: the background and the ring of slots turn together
/// under a fixed pointer at the top, and a light marks the slot nearest the pointer. A spin turns
/// two whole turns and the slots between the last prize and the next one, accelerating and then
/// easing in, plays the stop effect, and raises `turntable_over` on the frame after.
///
/// Its art loads when it is made. Without one of its three pictures the wheel has no layers, and
/// without the stop clip no effect: a spin then ends at once, as does one to a slot outside 0 to 7,
/// so a spin always ends. The per-frame clock steps it only while it turns, and it steps its clips.
///
/// Events: `turntable_over`, when a spin has finished.
class Pinwheel : public Sprite, public Animatable {
 public:
  static constexpr int TotalCount = 8;
  static constexpr double MaxSpeed = 5 * 3.141592653589793;

  Pinwheel();
  ~Pinwheel() override;

  static double radian();

  /// Starts a spin that ends with slot `index` under the pointer; ignored while the wheel turns.
  void runToIndex(int index);
  bool isRuning() const { return running_; }
  void advanceTime(double seconds) override;

  /// The wheel's angle, 0 with slot 0 under the pointer, clockwise.
  double angle() const { return angle_; }
  /// Null until the art has come, and for good if a picture is missing.
  const Ref<ItemGroup>& ring() const { return ring_; }
  const Ref<Image>& light() const { return light_; }
  const Ref<MovieClip>& lightEffect() const { return lightEffect_; }
  int effectState() const { return _effectState; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const Ref<ResLoadingGroup>& loaded);
  void turn(double seconds);
  void startStopEffect();
  void endStopEffect();
  void finish();
  void show();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  Ref<Image> background_;
  Ref<Image> light_;
  Ref<ItemGroup> ring_;
  Ref<Image> pointer_;
  Ref<MovieClip> lightEffect_;

  double angle_ = 0;
  double _startAngle = 0;
  double _targetAngle = 0;
  double _currentMoveAnge = 0;
  double _currentMoveSpeed = 0;
  int _lastIndex = 0;
  int _effectState = 2;
  bool running_ = false;
};

}  // namespace pelor::ui::turntable
