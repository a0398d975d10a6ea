#pragma once

#include <cstdint>
#include <random>

#include "engine/display/particles/ParticleConfig.h"

namespace pelor {

/// One particle, from its birth at the emitter until its lifespan is over.
class Particle {
 public:
  Particle(const ParticleConfig& config, Point emitter, std::minstd_rand& random);

  /// A radial particle follows `emitter`; a gravity particle stays with the place of its birth.
  void advance(double seconds, const ParticleConfig& config, Point emitter);

  bool isAlive() const { return age_ < lifespan_; }
  Point position() const { return position_; }
  /// The width, in design units.
  double size() const { return now(size_); }
  double rotation() const { return now(rotation_); }
  std::uint32_t color() const;
  double alpha() const;

 private:
  /// A value that changes evenly over the particle's life.
  struct Ramp {
    double start = 0;
    double end = 0;
  };

  double now(Ramp ramp) const { return ramp.start + (ramp.end - ramp.start) * age_ / lifespan_; }
  void fly(double seconds, Point gravity);
  void circle(Point emitter);

  double age_ = 0;
  double lifespan_ = 0;
  Point position_;
  Ramp size_, rotation_, red_, green_, blue_, alpha_;

  Point origin_;
  Point velocity_;
  double radialAcceleration_ = 0;
  double tangentialAcceleration_ = 0;

  Ramp radius_;
  Ramp bearing_;
};

}  // namespace pelor
