/*
 * Emits, ages and draws particles. While the system runs, `advanceTime` moves the living
 * particles, drops the dead and adds new ones; when emission is over and no particle is left, it
 * stops and dispatches `Complete`. `render` then builds one textured quad for each particle.
 */
#include "engine/display/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace pelor {
namespace {

/// Each system differs from the others, and each run of the program is the same.
std::uint32_t nextSeed() {
  static std::mt19937 seeds;
  return static_cast<std::uint32_t>(seeds());
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, Ref<Texture> texture)
    : config_(config), texture_(std::move(texture)), random_(nextSeed()) {
  setBlendMode(config.blendMode);
}

void ParticleSystem::start(double seconds) {
  emissionLeft_ = seconds;
  isRunning_ = !isDisposed();
}

// The system keeps running, so it is a later `advanceTime` that dispatches `Complete`.
void ParticleSystem::stop(bool clearParticles) {
  emissionLeft_ = 0;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::advanceTime(double seconds) {
  if (!isRunning_) return;
  // Comes before `emit`, which ages its newborns itself; the other way round they would be
  // advanced twice.
  for (Particle& particle : particles_) particle.advance(seconds, config_, emitter_);
  std::erase_if(particles_, [](const Particle& particle) { return !particle.isAlive(); });
  if (isEmitting()) emit(seconds);

  if (!isEmitting() && particles_.empty()) {
    // Cleared first, so that a listener can call `start` again.
    isRunning_ = false;
    dispatch(Event::Complete);
  }
}

void ParticleSystem::emit(double seconds) {
  const double emitting = std::min(seconds, emissionLeft_);
  emissionLeft_ -= emitting;
  if (config_.maxParticles <= 0 || !(config_.lifespan.base > 0)) return;

  // 100 particles with a base lifespan of 2 seconds give 50 births per second.
  const double rate = config_.maxParticles / config_.lifespan.base;
  // The fraction left over carries to the next step, and the cap bounds the loop after a long one.
  owed_ = std::min<double>(owed_ + emitting * rate, config_.maxParticles);
  while (owed_ >= 1) {
    owed_ -= 1;
    // Births beyond the limit are dropped, not put off.
    if (std::ssize(particles_) >= config_.maxParticles) continue;
    // Births are spread over the step, so that a slow frame does not emit a clump.
    Particle particle(config_, emitter_, random_);
    // At 50 per second, a step of 0.1 owes 5 births, which start at ages 0.08, 0.06, 0.04, 0.02
    // and 0. If emission ended within the step, the time since then is added.
    particle.advance(owed_ / rate + seconds - emitting, config_, emitter_);
    if (particle.isAlive()) particles_.push_back(particle);
  }
}

void ParticleSystem::render(Painter& painter) {
  // `addQuad` divides by the width.
  if (!texture_ || texture_->width() <= 0) return;
  vertices_.clear();
  for (const Particle& particle : particles_) addQuad(particle);
  painter.drawQuads(vertices_, texture_.get());
}

void ParticleSystem::addQuad(const Particle& particle) {
  const double scale = particle.size() / texture_->width();
  const double cosine = std::cos(particle.rotation()) * scale;
  const double sine = std::sin(particle.rotation()) * scale;
  const Matrix placement{cosine, sine, -sine, cosine, particle.position().x, particle.position().y};
  const Rect& content = texture_->content();
  const Point middle{texture_->width() / 2, texture_->height() / 2};

  for (const float v : {0.0F, 1.0F}) {
    for (const float u : {0.0F, 1.0F}) {
      const Point corner{content.x + u * content.width, content.y + v * content.height};
      // Corners are taken from the middle of the full texture, so content that fills only part of
      // it keeps its offset when turned.
      const Point at = placement.apply(corner - middle);
      vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), u, v,
                           particle.color(), static_cast<float>(particle.alpha())});
    }
  }
}

void ParticleSystem::onDispose() {
  // The base class is disposed last, after the particles and the texture are let go.
  leaveJugglers();
  stop(true);
  isRunning_ = false;
  texture_.reset();
  DisplayObject::onDispose();
}

}  // namespace pelor
