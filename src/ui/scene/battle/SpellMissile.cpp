/*
 * Flies one spell effect from a start to a target and reports its arrival. effPlay() loads either
 * a particle system or a clip; the load handler places that body, puts it on the juggler and into
 * the layer, and for a moving missile adds the missile itself to the juggler, whose ticks then
 * drive advanceTime(). A beam does not move and ends with its animation. Both ways end in
 * missileArriveHandler(), which calls back and then disposes. Juggler and layer are held weakly,
 * so their use begins with a lock.
 */
#include "ui/scene/battle/SpellMissile.h"

#include <cmath>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/scene/base/Settings.h"
#include "ui/scene/unit/SpellEffectInfo.h"

namespace pelor {
namespace {

constexpr double kReducedScale = 0.6;
constexpr double kReducedParticles = 0.4;
constexpr std::string_view kParticlePrefix = "p:";

double angleOf(Point from, Point to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// The fraction is cut off: 7 particles at 0.4 give 2.
int scaledCount(int count, double factor) {
  return static_cast<int>(count * factor);
}

}  // namespace

SpellMissile::SpellMissile(double x, double y, const Ref<Juggler>& juggler)
    : start_{x, y}, juggler_(juggler) {}

SpellMissile::~SpellMissile() = default;

void SpellMissile::setJuggler(const Ref<Juggler>& juggler) {
  const auto current = juggler_.lock();
  if (current == juggler) return;
  const Ref<Animatable> self(this);
  // A missile still loading is not on the juggler yet; it just remembers the new one and joins it
  // when its load ends.
  const bool held = current && current->contains(self);
  juggler_ = juggler;
  if (held) {
    current->remove(self);
    if (juggler) juggler->add(self);
  }
}

void SpellMissile::init(const Ref<SpellEffectInfo>& eInfo, Point targetPos, double scale) {
  if (!eInfo || !eInfo->spellInfo) return;
  effPlay(eInfo, eInfo->spellInfo->spellEffect, eInfo->flyTime, targetPos, scale);
}

void SpellMissile::effPlay(const Ref<SpellEffectInfo>& eInfo, const std::string& effectName,
                           int flyTime, Point targetPos, double /*scale*/) {
  if (isDisposed()) return;
  effectInfo_ = eInfo;
  scale_ = 1;
  elapsedTime_ = 0;
  // Milliseconds come in and seconds are kept, to match the time advanceTime() adds up: 450
  // becomes 0.45.
  flyTime_ = flyTime / 1000.0;
  target_ = targetPos;
  effectName_ = effectName;
  if (effectName.empty()) return;
  const auto group = Res::createGroup();
  resLoadingGroup_ = group;
  // The prefix picks the loader and is cut from the path: "p:fire" loads effect/fire as particles,
  // "fire" loads effect/fire as a clip pack.
  if (effectName.starts_with(kParticlePrefix)) {
    group->loadPexPartical("effect/" + effectName.substr(kParticlePrefix.size()), "p");
    group->start({this, &SpellMissile::particleLoaded});
  } else {
    group->loadAnimPack("effect/" + effectName, "a");
    group->start({this, &SpellMissile::clipLoaded});
  }
}

void SpellMissile::clipLoaded(const Ref<ResLoadingGroup>& group) {
  resLoadingGroup_.reset();
  const auto pack = group->getAnimationPack("a");
  const auto clip = pack ? pack->createAnimation(effectName_) : nullptr;
  if (!clip) return;
  disp_ = clip;
  clip->setPosition(start_.x, start_.y);
  const auto vector = clip->getMetaData(AnimationPack::TAG_DamagePoint).tryAs<Point>();
  // The length is a divisor below, so a clip with a zero vector flies as a missile instead.
  if (vector && vector->length() > 0) {
    // A beam: the clip reaches from the start to the target and lasts as long as its animation.
    isBeam_ = true;
    // Turns and stretches the clip's own vector onto the path: with a vector of (100, 0), a start
    // of (0, 0) and a target of (0, 200) it turns a quarter circle and doubles in length.
    clip->setRotation(angleOf(start_, target_) - std::atan2(vector->y, vector->x));
    clip->setScaleX((target_ - start_).length() / vector->length());
    clip->setCompleteCB({this, &SpellMissile::missileArriveHandler});
  } else {
    clip->setRotation(angleOf(start_, target_));
    clip->setScaleX(scale_);
    clip->setScaleY(scale_);
    // Only moving clips join; advanceTime() would carry a beam away from its start.
    joinJuggler();
  }
  if (const auto juggler = juggler_.lock()) juggler->add(clip);
  if (const auto layer = particalLayer_.lock()) layer->addChild(clip);
}

void SpellMissile::particleLoaded(const Ref<ResLoadingGroup>& group) {
  resLoadingGroup_.reset();
  const auto system = group->getPartical("p");
  if (!system) return;
  partical_ = system;
  // The rate from the settings applies in both cases, and a reduction asked for during the load
  // takes effect here: at a rate of 0.5, 100 particles become 50, or 20 when reduced.
  scaleParticles(reduced_ ? scene::Settings::particalRate() * kReducedParticles
                          : scene::Settings::particalRate(),
                 reduced_);
  system->setEmitter(start_);
  const double angle = angleOf(start_, target_);
  system->config().startRotation.base = angle;
  system->config().endRotation.base = angle;
  if (const auto juggler = juggler_.lock()) juggler->add(system);
  system->start();
  joinJuggler();
  if (const auto layer = particalLayer_.lock()) layer->addChild(system);
}

void SpellMissile::scaleParticles(double countFactor, bool sizes) {
  auto& config = partical_->config();
  config.maxParticles = scaledCount(config.maxParticles, countFactor);
  if (!sizes) return;
  for (auto* varied : {&config.startSize, &config.endSize}) {
    varied->base *= scale_;
    varied->variance *= scale_;
  }
  config.minRadius.base *= scale_;
  config.maxRadius.base *= scale_;
  config.maxRadius.variance *= scale_;
}

// Before the body has loaded only the flag and the scale are stored, and the load handler applies
// them. A beam is left alone because its horizontal scale makes it reach the target.
void SpellMissile::reduceEffect() {
  if (isDisposed()) return;
  reduced_ = true;
  scale_ = kReducedScale;
  if (partical_) {
    scaleParticles(kReducedParticles * scene::Settings::particalRate(), true);
  } else if (disp_ && !isBeam_) {
    disp_->setScaleX(scale_);
    disp_->setScaleY(scale_);
  }
}

void SpellMissile::setParticalLayer(const Ref<Sprite>& layer) {
  if (isDisposed()) return;
  particalLayer_ = layer;
  if (const auto body = this->body(); body && layer) layer->addChild(body);
}

void SpellMissile::setArriveCallback(Callback<void(const Ref<SpellMissile>&)> fn) {
  arriveCallback_ = std::move(fn);
}

Ref<DisplayObject> SpellMissile::body() const {
  if (partical_) return partical_;
  return disp_;
}

void SpellMissile::advanceTime(double time) {
  if (isDisposed()) return;
  elapsedTime_ += time;
  const bool arrived = elapsedTime_ >= flyTime_;
  // Clamped so that a long last step ends on the target: 0.4 s plus 0.2 s of a 0.5 s flight counts
  // as 0.5.
  if (arrived) elapsedTime_ = flyTime_;
  // A flight of no time is over at once.
  const double progress = flyTime_ > 0 ? elapsedTime_ / flyTime_ : 1;
  Point position;
  if (effectInfo_ && effectInfo_->spellInfo &&
      effectInfo_->spellInfo->effShow == Enums::SepllEffShowType_Parabola) {
    if (!parabola_) parabola_.emplace(start_, target_);
    position = flyTime_ > 0 ? parabola_->getTimeCurrent(flyTime_, elapsedTime_) : target_;
  } else {
    position = start_ + (target_ - start_) * progress;
  }
  placeBody(position);
  if (arrived) missileArriveHandler();
}

void SpellMissile::placeBody(Point position) {
  if (partical_) {
    partical_->setEmitter(position);
  } else if (disp_) {
    disp_->setPosition(position.x, position.y);
  }
}

void SpellMissile::joinJuggler() {
  if (const auto juggler = juggler_.lock()) juggler->add(Ref<Animatable>(this));
}

void SpellMissile::missileArriveHandler() {
  if (isDisposed()) return;
  // Keeps the missile alive while the callback drops references to it.
  const Ref<SpellMissile> self(this);
  if (arriveCallback_) arriveCallback_(self);
  dispose();
}

// A missile disposed before it arrives does not call its arrive callback. Cancelling the load
// keeps the handlers from building a body for it.
void SpellMissile::onDispose() {
  if (resLoadingGroup_) resLoadingGroup_->cancel();
  resLoadingGroup_.reset();
  for (const Ref<DisplayObject>& body :
       {Ref<DisplayObject>(partical_), Ref<DisplayObject>(disp_)}) {
    if (!body) continue;
    if (auto* animatable = dynamic_cast<Animatable*>(body.get())) animatable->leaveJugglers();
    body->dispose();
  }
  partical_.reset();
  disp_.reset();
  particalLayer_.reset();
  arriveCallback_ = {};
  leaveJugglers();
  effectInfo_.reset();
  Object::onDispose();
}

}  // namespace pelor
