/*
 * Draws a particle's random values once, at birth, and derives its size, rotation and colour from
 * its age. A gravity particle is moved step by step, so its path depends on the steps taken, while
 * a radial one is placed afresh from its age and the emitter's position. The ramps divide by the
 * lifespan, so they have meaning only for a lifespan other than 0.
 */
#include "engine/display/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace pelor {
namespace {

std::uint32_t toByte(double channel) {
  // Rounds to the nearest step, so 0.5 becomes 128. The clamp keeps a channel from spilling into
  // its neighbours in `color`.
  return static_cast<std::uint32_t>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace

Particle::Particle(const ParticleConfig& config, Point emitter, std::minstd_rand& random)
    : origin_(emitter) {
  // A base of 40 with a variance of 10 draws from 30 to 50. The draws share one generator, so
  // changing their order changes the values that a seed yields.
  const auto draw = [&](Varied value) {
    return value.base + value.variance * std::uniform_real_distribution(-1.0, 1.0)(random);
  };
  const auto ramp = [&](Varied start, Varied end) { return Ramp{draw(start), draw(end)}; };

  // A draw of 0 or less makes a particle that is never alive.
  lifespan_ = draw(config.lifespan);
  size_ = {std::max(0.0, draw(config.startSize)), std::max(0.0, draw(config.endSize))};
  rotation_ = ramp(config.startRotation, config.endRotation);
  red_ = ramp(config.startColor.red, config.endColor.red);
  green_ = ramp(config.startColor.green, config.endColor.green);
  blue_ = ramp(config.startColor.blue, config.endColor.blue);
  alpha_ = ramp(config.startColor.alpha, config.endColor.alpha);

  const double angle = draw(config.angle);
  if (config.emitterType == EmitterType::Radial) {
    radius_ = ramp(config.maxRadius, config.minRadius);
    // Needs the lifespan drawn above: 1 radian per second over 2 seconds sweeps 2 radians. The
    // position is not set until the first `advance`.
    bearing_ = {angle, angle + draw(config.rotatePerSecond) * lifespan_};
    return;
  }
  const double speed = draw(config.speed);
  position_ = {draw({emitter.x, config.emitterVariance.x}),
               draw({emitter.y, config.emitterVariance.y})};
  velocity_ = {speed * std::cos(angle), speed * std::sin(angle)};
  radialAcceleration_ = draw(config.radialAcceleration);
  tangentialAcceleration_ = draw(config.tangentialAcceleration);
}

void Particle::advance(double seconds, const ParticleConfig& config, Point emitter) {
  age_ += seconds;
  if (!isAlive()) return;
  if (config.emitterType == EmitterType::Radial) {
    circle(emitter);
  } else {
    fly(seconds, config.gravity);
  }
}

void Particle::fly(double seconds, Point gravity) {
  constexpr double shortestDistance = 0.01;
  const Point away{position_.x - origin_.x, position_.y - origin_.y};
  // The lower limit avoids a division by zero at the place of birth.
  const double distance = std::max(shortestDistance, std::sqrt(away.x * away.x + away.y * away.y));
  const double outward = radialAcceleration_ / distance;
  const double around = tangentialAcceleration_ / distance;

  // With `away` (3, 4), the distance is 5; a radial acceleration of 10 then adds (6, 8) per
  // second. The tangential part uses `away` turned by a quarter.
  velocity_.x += seconds * (gravity.x + away.x * outward - away.y * around);
  velocity_.y += seconds * (gravity.y + away.y * outward + away.x * around);
  position_.x += seconds * velocity_.x;
  position_.y += seconds * velocity_.y;
}

void Particle::circle(Point emitter) {
  const double radius = now(radius_);
  const double bearing = now(bearing_);
  // Subtracted, so bearing 0 lies to the left of the emitter.
  position_ = {emitter.x - radius * std::cos(bearing), emitter.y - radius * std::sin(bearing)};
}

std::uint32_t Particle::color() const {
  return toByte(now(red_)) << 16 | toByte(now(green_)) << 8 | toByte(now(blue_));
}

double Particle::alpha() const {
  return std::clamp(now(alpha_), 0.0, 1.0);
}

}  // namespace pelor
