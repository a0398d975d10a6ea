/*
 * Gives sprite tests a world to run in: a combat clock, a director and a pack storage set as the
 * globals, and units with known values. The recording scene writes each overridden call into
 * `calls`, and for effects on a unit it also loads the pack and passes the clip on. Time passes
 * only through `advance`, which alternates frames with pending loads. The destructor takes the
 * globals down again, so each test starts afresh.
 */
#include "tests/ui/scene/sprites/SpriteFixture.h"

#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/base/Numbers.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UseSpellBase.h"

namespace pelor::test {

// The row is looked up here and now, so a test must add it to the sheet before this call.
Ref<BuffDB> buffOf(int id, int casterId) {
  const auto buff = make<BuffDB>();
  buff->Id = id;
  buff->CasterId = casterId;
  buff->Model = SheetBuffData::findByPK(id);
  return buff;
}

void RecordingScene::playEffectOn(const std::string& effectName, SceneUnit* target,
                                  const std::string& key, bool isUlt, bool isMassacre) {
  // The load can end after the caller has dropped the unit, so the callback needs a counted
  // reference. The scene itself is captured as a plain `this` and has to outlive the load.
  const Ref<SceneUnit> unit = target;
  calls.push_back(fmt::format("on {}{}{}{}", effectName, key.empty() ? "" : " " + key,
                              isUlt ? " ult" : "", isMassacre ? " massacre" : ""));
  const std::string path = "effect/" + effectName;
  // The call is already noted by now, so an effect without a pack still leaves its line.
  if (!Res::getStorageProvider()->resExists(path)) return;
  const auto group = Res::createGroup();
  group->loadAnimPack(path, "_");
  group->start({unit, [this, unit, effectName, key](const Ref<ResLoadingGroup>& loaded) {
                  const auto clip = loaded->getAnimationPack("_")->createAnimation(effectName);
                  // The unit takes the clip over first, then it is shown, and the juggler makes it
                  // run. Without the juggler a one-shot clip would never reach its end.
                  unit->takeoverObj(clip, key);
                  effects->addChild(clip);
                  Global::vornCombatMgr()->juggler()->add(clip);
                }});
}

Ref<MovieClip> RecordingScene::effect(const std::string& name) const {
  for (const auto& child : effects->children()) {
    // Children that are no movie clips, such as particle systems, fail the cast and are passed
    // over. Of several clips with one name the first wins.
    if (const auto clip = refCast<MovieClip>(child); clip && clip->symName() == name) return clip;
  }
  return nullptr;
}

void RecordingScene::playEffect(const std::string& effectName, double x, double y, double,
                                int direction) {
  // The scale is not part of the line. A negative direction gives, for example, "at boom 10 20
  // mirrored".
  calls.push_back(fmt::format("at {} {} {}{}", effectName, formatNumber(x), formatNumber(y),
                              direction < 0 ? " mirrored" : ""));
}

void RecordingScene::useSpell(const Ref<UseSpellBase>& use) {
  calls.push_back(fmt::format("freeze {} {}", use->EntityId, use->TargetEntityId));
}

void RecordingScene::useSpellCancel(int entityId) {
  calls.push_back(fmt::format("thaw {}", entityId));
}

Ref<SpellMissile> RecordingScene::creationMissile(double x, double y) {
  calls.push_back(fmt::format("missile from {} {}", formatNumber(x), formatNumber(y)));
  return make<SpellMissile>(x, y, Global::vornCombatMgr()->juggler());
}

void RecordingScene::addSpellMissile(const Ref<SpellMissile>& missile) {
  calls.push_back(fmt::format("launch {} to {} {}", missile->effectInfo()->spellInfo->ID,
                              formatNumber(missile->targetX()), formatNumber(missile->targetY())));
  // The missile is dropped as soon as it is noted, so it does not fly on during the test.
  missile->dispose();
}

void RecordingScene::displayDamage(double x, double y, const Ref<SpellDamageInfo>& damage) {
  calls.push_back(
      fmt::format("damage {} at {} {}", damage->damage, formatNumber(x), formatNumber(y)));
}

void RecordingScene::displayHpRegen(double x, double, int value, int) {
  calls.push_back(fmt::format("hp +{} at {}", value, formatNumber(x)));
}

void RecordingScene::displayMpRegen(double x, double, int value, int) {
  calls.push_back(fmt::format("mp +{} at {}", value, formatNumber(x)));
}

void RecordingScene::displayKillMpRegen(double x, double, int) {
  calls.push_back(fmt::format("kill mp at {}", formatNumber(x)));
}

SpriteFixture::SpriteFixture() {
  Res::init(storage);
  storage->add("role/combat/7");
  storage->hold("sound/resurrection");
  clock->init();
  Global::vornCombatMgr.set(clock);
  Global::sceneMgr.set(director);
  stage->addChild(scene->effects);
}

SpriteFixture::~SpriteFixture() {
  // Sprites and scene go first, while the clock and the resources they may still use are in place.
  layer->dispose();
  scene->dispose();
  Global::clear();
  Res::shutDown();
}

Ref<UnitData> SpriteFixture::unit(int camp, int roleId, int shape) {
  const auto made = make<UnitData>();
  // All units share this id, so lines that name an entity cannot tell two of them apart.
  made->entityId = 11;
  made->combatCamp = camp;
  made->shape = shape;
  made->pos = {100, 50};
  made->setSpeed(1800);
  made->setMaxHp(1000);
  made->setHp(1000);
  // The role row, like a buff's, must be in the sheet before the unit is made.
  if (roleId > 0) made->sheetData = SheetRoleData::findByPK(roleId);
  return made;
}

void SpriteFixture::advance(double seconds) {
  // Loads asked for earlier arrive before the first frame, so new clips get the full time.
  runtime.settle();
  // The last step is cut to what is left: 0.02 seconds make one full frame and one of about
  // 0.0033. The small bound keeps rounding from adding an empty frame.
  for (double left = seconds; left > 1e-9; left -= TestStage::kFrameSeconds) {
    const double step = std::min(left, TestStage::kFrameSeconds);
    clock->juggler()->advanceTime(step);
    clock->mainJuggler()->advanceTime(step);
    runtime.settle();
  }
}

std::string SpriteFixture::shown(const SceneUnit& sprite) {
  return sprite.roleMC() ? sprite.roleMC()->symName() : "";
}

}  // namespace pelor::test
