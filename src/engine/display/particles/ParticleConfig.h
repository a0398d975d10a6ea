#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace pelor {

/// A value that each particle draws for itself, evenly from `base - variance` to `base + variance`.
struct Varied {
  double base = 0;
  double variance = 0;
};

/// Each channel from 0 to 1.
struct VariedColor {
  Varied red{1};
  Varied green{1};
  Varied blue{1};
  Varied alpha{1};
};

enum class EmitterType {
  /// Particles fly off and are accelerated.
  Gravity,
  /// Particles circle the emitter while their radius goes from `maxRadius` to `minRadius`.
  Radial,
};

/// The definition of a particle system. Times are in seconds and angles in radians.
struct ParticleConfig {
  static constexpr int particleLimit = 16384;

  /// Reads a PEX document, as docs/particles.md describes it. Throws an `Error` that names the
  /// fault.
  static ParticleConfig fromPex(std::string_view xml);

  EmitterType emitterType = EmitterType::Gravity;
  int maxParticles = 0;
  Varied lifespan{1};
  Point emitterVariance{};
  Varied angle{};
  Varied startSize{};
  Varied endSize{};
  Varied startRotation{};
  Varied endRotation{};
  VariedColor startColor{};
  VariedColor endColor{};
  BlendMode blendMode = BlendMode::Normal;

  // For gravity emitters.
  Varied speed{};
  Point gravity{};
  Varied radialAcceleration{};
  Varied tangentialAcceleration{};

  // For radial emitters.
  Varied maxRadius{};
  Varied minRadius{};
  Varied rotatePerSecond{};
};

}  // namespace pelor
