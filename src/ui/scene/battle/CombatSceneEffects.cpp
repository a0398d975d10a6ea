// The battle scene's effects: clips and particles on units and at points, their two layers and
// tints, and the missiles that fly between units.

#include <string_view>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Event.h"
#include "engine/display/Juggler.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetEffectsData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/scene/base/Settings.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/battle/ParticalLayer.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr std::string_view kParticlePrefix = "p:";
/// An effect emits for this long and is gone once its last particle has died.
constexpr double kParticleEmitSeconds = 0.1;

/// The clip name of a massacre: one of the pack's "s" clips, chosen at random.
std::string massacreClip(const std::string& pack) {
  // The number becomes the clip's name, so a draw of 3 gives "s3"; the pack "wudizhan" draws from
  // a shorter range than the others.
  const int n = pack == "wudizhan" ? Common::random(1, 5) : Common::random(1, 7);
  return "s" + std::to_string(n);
}

/// A particle effect goes once its last particle has died.
void removeWhenComplete(const Ref<ParticleSystem>& system) {
  // The listener is stored in the system itself, so it captures a plain pointer: a `Ref` there
  // would make the system keep itself alive.
  system->on(Event::Complete, system.get(), [system = system.get()] {
    system->removeListeners();
    system->leaveJugglers();
    system->dispose();
  });
}

}  // namespace

void CombatScene::effetsColor(int backType) {
  // Any value other than 1 gives the normal colour, but the change of juggler below happens for 2
  // alone.
  const Rgb color = backType == 1 ? backColor : normalColor;
  for (const auto& layer : {topEffectLayer(), bottomEffectLayer()}) {
    if (!layer) continue;
    for (const auto& child : layer->children()) {
      const auto clip = refCast<MovieClip>(child);
      if (!clip) continue;
      clip->setColor(color);
      if (backType == 2 && juggler_) {
        // Read before `leaveJugglers`, which would make the answer false; a clip that was not
        // running must not be started by the move.
        const bool running = clip->isOnJuggler();
        clip->leaveJugglers();
        if (running) juggler_->add(clip);
      }
    }
    if (backType == 2) {
      // Missiles hold a juggler of their own, so each is handed the view juggler here instead of
      // being added to it.
      for (const auto& missile : layer->missileList()) missile->setJuggler(juggler_);
    }
  }
}

Ref<Juggler> CombatScene::effectJuggler(bool isUlt) const {
  const auto clock = Global::vornCombatMgr();
  const auto main = clock ? clock->mainJuggler() : nullptr;
  // Falls back to `juggler_` when there is no combat clock, even for an ultimate. With a clock, an
  // ordinary effect takes `juggler_` in normal play and the main juggler while `_isUseSPell` is
  // set.
  return (isUlt || _isUseSPell) && main ? main : juggler_;
}

Ref<ParticalLayer> CombatScene::topEffectLayer() const {
  // The base keeps the layer under a more general type; the result can be null, so callers test
  // it.
  return refCast<ParticalLayer>(particalLayer_);
}

Ref<ParticalLayer> CombatScene::bottomEffectLayer() const {
  return refCast<ParticalLayer>(particalBottomLayer_);
}

// Effects.

void CombatScene::playEffectOn(const std::string& effectName, SceneUnit* su, const std::string& key,
                               bool isUlt, bool isMassacre) {
  if (effectName.empty() || !su || isDisposed()) return;
  // The figure may go before the files have loaded. The weak reference does not keep it alive, and
  // the callbacks below drop the effect when it can no longer be locked.
  const Weak<SceneUnit> unit(su);
  const auto group = Res::createGroup();
  if (effectName.starts_with(kParticlePrefix)) {
    // The prefix is cut off for the path: "p:fire" loads "effect/fire". The name "_" is merely the
    // key by which the callback fetches the result from this group.
    group->loadPexPartical("effect/" + effectName.substr(kParticlePrefix.size()), "_");
    group->start({this, [this, unit, key](const Ref<ResLoadingGroup>& loaded) {
                    const auto system = loaded->getPartical("_");
                    const auto sprite = unit.lock();
                    const auto layer = topEffectLayer();
                    if (!system || !sprite || !layer) return;
                    layer->addChild(system);
                    sprite->takeoverObj(system, key);
                    // Attached before `start`, so the completion cannot be missed.
                    removeWhenComplete(system);
                    system->start(kParticleEmitSeconds);
                    // Particles go straight to the view juggler, whereas clips have theirs chosen
                    // by `effectJuggler`.
                    juggler_->add(system);
                  }});
    return;
  }
  // For a massacre the effect name is just the pack, and the clip is drawn from it; otherwise pack
  // and clip share one name.
  const std::string clipName = isMassacre ? massacreClip(effectName) : effectName;
  group->loadAnimPack("effect/" + effectName, "_");
  group->start({this, [this, unit, key, clipName, isUlt](const Ref<ResLoadingGroup>& loaded) {
                  const auto pack = loaded->getAnimationPack("_");
                  const auto sprite = unit.lock();
                  if (!pack || !sprite) return;
                  const auto clip = pack->createAnimation(clipName);
                  if (!clip) return;
                  // The figure takes the clip over under `key`; unlike in `playEffect`, no
                  // completion callback is set here to dispose it.
                  sprite->takeoverObj(clip, key);
                  addToEffectLayer(clip);
                  // Chosen when the load is done rather than when it was asked for, so an ultimate
                  // that began or ended meanwhile is taken into account.
                  if (const auto juggler = effectJuggler(isUlt)) juggler->add(clip);
                }});
}

void CombatScene::playEffect(const std::string& effectName, double tx, double ty,
                             double visualQuality, int direction) {
  if (effectName.empty() || isDisposed()) return;
  const auto group = Res::createGroup();
  if (effectName.starts_with(kParticlePrefix)) {
    group->loadPexPartical("effect/" + effectName.substr(kParticlePrefix.size()), "_");
    group->start({this, [this, tx, ty, visualQuality](const Ref<ResLoadingGroup>& loaded) {
                    const auto system = loaded->getPartical("_");
                    const auto layer = topEffectLayer();
                    if (!system || !layer) return;
                    auto& config = system->config();
                    // The limit is scaled before the system starts, and the cast drops the
                    // fraction: 75 particles at a rate of 0.5 and a quality of 1 give 37.5, so 37.
                    config.maxParticles = static_cast<int>(
                        config.maxParticles * scene::Settings::particalRate() * visualQuality);
                    layer->addChild(system);
                    // The emitter is moved to the point, not the system itself.
                    system->setEmitter({tx, ty});
                    removeWhenComplete(system);
                    system->start(kParticleEmitSeconds);
                    juggler_->add(system);
                  }});
    return;
  }
  group->loadAnimPack("effect/" + effectName, "_");
  group->start({this, [this, effectName, tx, ty, direction](const Ref<ResLoadingGroup>& loaded) {
                  const auto pack = loaded->getAnimationPack("_");
                  const auto clip = pack ? pack->createAnimation(effectName) : nullptr;
                  if (!clip) return;
                  clip->setPosition(tx, ty);
                  // A direction of -1 mirrors the clip from left to right.
                  clip->setScaleX(direction);
                  // The clip owns this callback, so it captures a plain pointer and not a `Ref` to
                  // itself.
                  clip->setCompleteCB({clip.get(), [clip = clip.get()] { clip->dispose(); }});
                  addToEffectLayer(clip);
                  if (const auto juggler = effectJuggler(false)) juggler->add(clip);
                }});
}

void CombatScene::addToEffectLayer(const Ref<MovieClip>& clip) {
  // A clip without a row, or with tier 0, goes above the units; any other tier puts it under them.
  const auto row = SheetEffectsData::findByPK(clip->symName());
  const auto layer = !row || row->Tier == 0 ? topEffectLayer() : bottomEffectLayer();
  if (layer) layer->addChild(clip);
}

// Missiles, beams and chains.

Ref<SpellMissile> CombatScene::creationMissile(double posX, double posY) {
  // The juggler is fixed at creation; when an ultimate ends, `effetsColor(2)` hands the missiles
  // in the layers over to the view juggler.
  return make<SpellMissile>(posX, posY, effectJuggler(false));
}

void CombatScene::addSpellMissile(const Ref<SpellMissile>& m) {
  const auto layer = topEffectLayer();
  if (!m || !layer) return;
  // Set before the launch, so that no arrival can go unnoticed.
  m->setArriveCallback({this, &CombatScene::missileArrived});
  layer->addSpellMissile(m);
}

void CombatScene::missileArrived(const Ref<SpellMissile>& missile) {
  const auto& info = missile->effectInfo();
  if (info && info->spellInfo) {
    const auto& spell = *info->spellInfo;
    if (!spell.flyTargetEffect.empty())
      playEffect(spell.flyTargetEffect, missile->targetX(), missile->targetY());
    if (!spell.SoundFlySucceed.empty()) Res::playSound("sound/" + spell.SoundFlySucceed);
  }
  // Removed last, since the effect above still reads the target and the spell through the missile.
  // This also runs for a missile without spell data.
  if (const auto layer = topEffectLayer()) layer->removeSpellMissile(missile);
}

}  // namespace pelor
