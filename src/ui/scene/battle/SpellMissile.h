#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/display/Animatable.h"
#include "ui/toolkit/common/Parabola.h"

namespace pelor {

class DisplayObject;
class Sprite;
class Juggler;
class MovieClip;
class ParticleSystem;
class ResLoadingGroup;
class SpellEffectInfo;

/// The visible flight of a spell from its caster to its target: a body, a clip or a particle
/// system, that moves on a straight line or a parabola over the flight time, or a beam clip
/// stretched from the start to the target that lasts as long as its animation. On arrival it calls
/// back its owner and disposes itself.
///
/// It is no display object: it puts its body into the effect layer it is given. It holds its
/// juggler weakly, as the fight's clocks may go first; a body that never loads leaves it without
/// arrival, and it goes with its layer. Disposing it twice, or inside its own arrival callback, is
/// harmless.
class SpellMissile : public Object, public Animatable {
 public:
  SpellMissile(double x, double y, const Ref<Juggler>& juggler);
  ~SpellMissile() override;

  /// Moves the missile to that juggler when the current one holds it; else only remembers it.
  void setJuggler(const Ref<Juggler>& juggler);
  Ref<Juggler> juggler() const { return juggler_.lock(); }

  /// Flies the spell's own effect over the info's flight time.
  void init(const Ref<SpellEffectInfo>& eInfo, Point targetPos, double scale);
  /// Flies `effectName` over `flyTime` ms. A name that starts with "p:" is a particle system; an
  /// empty one shows nothing and never arrives. The body starts at scale 1 whatever `scale` is.
  void effPlay(const Ref<SpellEffectInfo>& eInfo, const std::string& effectName, int flyTime,
               Point targetPos, double scale);
  /// Makes the missile lighter: 40 % of the particles at 60 % of the size.
  void reduceEffect();

  /// The container for the body; a body already loaded goes in at once.
  void setParticalLayer(const Ref<Sprite>& layer);
  void setArriveCallback(Callback<void(const Ref<SpellMissile>&)> fn);

  void advanceTime(double time) override;
  void missileArriveHandler();

  const Ref<SpellEffectInfo>& effectInfo() const { return effectInfo_; }
  double targetX() const { return target_.x; }
  double targetY() const { return target_.y; }
  bool reduced() const { return reduced_; }
  /// The body once it has loaded, clip or particle system.
  Ref<DisplayObject> body() const;
  /// Whether the body is a stretched beam, which arrives when its animation ends.
  bool isBeam() const { return isBeam_; }

 protected:
  void onDispose() override;

 private:
  void clipLoaded(const Ref<ResLoadingGroup>& group);
  void particleLoaded(const Ref<ResLoadingGroup>& group);
  void scaleParticles(double countFactor, bool sizes);
  void placeBody(Point position);
  void joinJuggler();

  Ref<SpellEffectInfo> effectInfo_;
  Point start_;
  Point target_;
  std::string effectName_;
  double flyTime_ = 0;
  double elapsedTime_ = 0;
  double scale_ = 1;
  bool reduced_ = false;
  bool isBeam_ = false;
  Ref<MovieClip> disp_;
  Ref<ParticleSystem> partical_;
  Weak<Sprite> particalLayer_;
  Weak<Juggler> juggler_;
  Ref<ResLoadingGroup> resLoadingGroup_;
  std::optional<Parabola> parabola_;
  Callback<void(const Ref<SpellMissile>&)> arriveCallback_;
};

}  // namespace pelor
