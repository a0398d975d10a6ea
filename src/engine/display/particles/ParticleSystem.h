#pragma once

#include <limits>
#include <random>
#include <vector>

#include "engine/display/Animatable.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/particles/Particle.h"
#include "engine/display/particles/ParticleConfig.h"
#include "engine/render/Painter.h"

namespace pelor {

class Texture;

/// Plays a particle definition with one texture, while it is on a juggler. It has no size and takes
/// no touches. It dispatches `Event::Complete` once emission is over and the last particle has
/// died.
class ParticleSystem : public DisplayObject, public Animatable {
 public:
  ParticleSystem(const ParticleConfig& config, Ref<Texture> texture);

  /// Changes hold for the particles born from now on.
  ParticleConfig& config() { return config_; }

  /// Where particles are born, in the system's own coordinates.
  Point emitter() const { return emitter_; }
  void setEmitter(Point emitter) { emitter_ = emitter; }

  /// Emits for `seconds`, or until `stop`.
  void start(double seconds = std::numeric_limits<double>::infinity());
  /// Ends the emission. The living particles go on, unless they are to be cleared.
  void stop(bool clearParticles = false);

  bool isEmitting() const { return emissionLeft_ > 0; }
  std::size_t particleCount() const { return particles_.size(); }

  void advanceTime(double seconds) override;
  Rect localBounds() const override { return {}; }

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

 private:
  void emit(double seconds);
  void addQuad(const Particle& particle);

  ParticleConfig config_;
  Ref<Texture> texture_;
  Point emitter_;
  std::vector<Particle> particles_;
  std::vector<MeshVertex> vertices_;
  std::minstd_rand random_;
  double emissionLeft_ = 0;
  /// The part of the next particle that is already due.
  double owed_ = 0;
  bool isRunning_ = false;
};

}  // namespace pelor
