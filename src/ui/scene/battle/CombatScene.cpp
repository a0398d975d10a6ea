#include "ui/scene/battle/CombatScene.h"

#include "engine/base/Event.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "ui/scene/battle/ParticalLayer.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {

CombatScene::CombatScene(int sceneType) : CommonScene(sceneType) {}

CombatScene::~CombatScene() = default;

void CombatScene::init(const Ref<SceneManager>& mgr) {
  CommonScene::init(mgr);
}

void CombatScene::advanceTime(double seconds) {
  CommonScene::advanceTime(seconds);
}

void CombatScene::useSpell(const Ref<UseSpellBase>& /*us*/) {}

void CombatScene::useSpellCancel(int /*entityId*/) {}

void CombatScene::effetsColor(int /*backType*/) {}

void CombatScene::playEffectOn(const std::string& /*effectName*/, SceneUnit* /*su*/,
                               const std::string& /*key*/, bool /*isUlt*/, bool /*isMassacre*/) {}

void CombatScene::playEffect(const std::string& /*effectName*/, double /*tx*/, double /*ty*/,
                             double /*visualQuality*/, int /*direction*/) {}

Ref<SpellMissile> CombatScene::creationMissile(double /*posX*/, double /*posY*/) {
  return nullptr;
}

void CombatScene::addSpellMissile(const Ref<SpellMissile>& /*m*/) {}

std::vector<int> CombatScene::conjureUnitIds() const {
  return {};
}

Ref<ParticalLayer> CombatScene::topEffectLayer() const {
  return refCast<ParticalLayer>(particalLayer_);
}

Ref<ParticalLayer> CombatScene::bottomEffectLayer() const {
  return refCast<ParticalLayer>(particalBottomLayer_);
}

void CombatScene::bgPassCompleteHander() {
  CommonScene::bgPassCompleteHander();
}

void CombatScene::setScene(const Ref<SceneUnit>& unit) {
  CommonScene::setScene(unit);
}

void CombatScene::onDispose() {
  CommonScene::onDispose();
}

}  // namespace pelor
