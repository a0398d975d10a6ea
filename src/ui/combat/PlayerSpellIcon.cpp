#include "ui/combat/PlayerSpellIcon.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/Role.h"
#include "ui/combat/CombatKinds.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/BaseSpell.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::combat {
namespace {

constexpr const char* kEffectPack = "ui/spell_ui";
constexpr Rgb kDeadTint = 0x333333;
/// Where the portrait and the bars sit in the button.
constexpr double kPortraitX = 13;
constexpr double kPortraitY = 4;
constexpr double kBarX = 13;
constexpr double kHpBarY = 88;
constexpr double kMpBarY = 99;

// The button that the guide holds for the level's ultimate steps: the last one offered, since
// only these buttons are offered for them.
Weak<PlayerSpellIcon> ultimateStepsButton;

}  // namespace

PlayerSpellIcon::PlayerSpellIcon(const Ref<CommonScene>& scene) : scene_(scene) {}

void PlayerSpellIcon::onCreate() {
  SpriteButton::onCreate();
  on(Event::Triggered, this, &PlayerSpellIcon::cast);
}

void PlayerSpellIcon::init(const Ref<UnitData>& ud) {
  unbind();
  if (!ud) return;
  ud_ = ud;
  if (!spell_) {
    spell_ = ud->UseSpell();
    buildFace();
  } else {
    fillBars();
    portrait_->setIconColor(kWhite);
  }
  ud->on(GameEvent::UNIT_MP_CHANGE, this, &PlayerSpellIcon::onMpChange);
  ud->on(GameEvent::UNIT_HP_CHANGE, this, &PlayerSpellIcon::onHpChange);
  ud->on(GameEvent::UNIT_FORBIDSTATECHANGE_CHANGE, this, &PlayerSpellIcon::updateReadiness);
  ud->on(GameEvent::UNIT_DIE, this, &PlayerSpellIcon::onDie);
  isBound_ = true;
  updateReadiness();
}

void PlayerSpellIcon::buildFace() {
  const auto hero = Role::RoleDB(ud_->roleId, 1, 1, ud_->StarLevel, ud_->QualityLevel);
  hero->SpellLevels.assign(ud_->spellLevels.begin(), ud_->spellLevels.end());
  portrait_ = add<RoleIcon>({.x = kPortraitX, .y = kPortraitY});
  portrait_->setShowLevel(false);
  portrait_->setScaleOff(1);
  portrait_->setData(hero);
  addChild({.x = kBarX, .y = kHpBarY, .touchable = false}, Res::getImage("combat/bar_bg"));
  addChild({.x = kBarX, .y = kMpBarY, .touchable = false}, Res::getImage("combat/bar_bg"));

  barGroup_ = Res::createGroup();
  barGroup_->loadImage("combat/hp_bar", "hp");
  barGroup_->loadImage("combat/mp_bar", "mp");
  barGroup_->start({this, &PlayerSpellIcon::placeBars});
}

void PlayerSpellIcon::placeBars(const Ref<ResLoadingGroup>& group) {
  const auto hp = group->getImage("hp");
  const auto mp = group->getImage("mp");
  if (hp) hpBar_ = addChild({.x = kBarX, .y = kHpBarY, .touchable = false}, hp);
  if (mp) mpBar_ = addChild({.x = kBarX, .y = kMpBarY, .touchable = false}, mp);
  fillBars();
  if (mpBar_ && ud_ && ud_->isDead) mpBar_->setWidth(0);
}

void PlayerSpellIcon::fillBars() {
  onHpChange();
  onMpChange();
}

namespace {

double barWidth(int value, int maximum) {
  if (maximum <= 0) return 0;
  return std::clamp(double(value) / maximum, 0.0, 1.0) * PlayerSpellIcon::kBarWidth;
}

}  // namespace

void PlayerSpellIcon::onHpChange() {
  if (hpBar_ && ud_) hpBar_->setWidth(barWidth(ud_->hp(), ud_->maxHp()));
}

void PlayerSpellIcon::onMpChange() {
  if (!ud_) return;
  if (mpBar_) mpBar_->setWidth(barWidth(ud_->mp(), ud_->maxMp));
  // The bar refills on a unit's own event, so a dead one must not get its readiness back.
  if (!isBound_) return;
  updateReadiness();
  if (currentCombatKind() == Enums::SceneType_Drama && ud_->mp() >= ud_->maxMp) {
    offerToGuide(this, {1, 2, 3, 4, 5});
  }
}

void PlayerSpellIcon::onDie() {
  if (portrait_) portrait_->setIconColor(kDeadTint);
  if (mpBar_) mpBar_->setWidth(0);
  // A fallen hero casts nothing: no later step may point at its grey button.
  withdrawFromUltimateSteps();
  unbind();
}

void PlayerSpellIcon::unbind() {
  if (ud_) ud_->off(this);
  isBound_ = false;
  removeGlow();
  isArmed_ = false;
  isReady_ = false;
  disposeAndReset(check_);
}

void PlayerSpellIcon::updateReadiness() {
  if (!ud_ || !isBound_) return;
  if (ud_->mp() < ud_->maxMp) {
    disposeAndReset(check_);
    setReady(false);
    return;
  }
  if (!check_) check_ = juggler().repeatCall({this, &PlayerSpellIcon::check}, kCheckSeconds);
}

void PlayerSpellIcon::check() {
  if (!ud_ || ud_->hasforbidState(kBlockingForbidBits)) {
    setReady(false);
    return;
  }
  const auto distance = nearestFoe();
  const bool inReach =
      distance && spell_ && spell_->Model && spell_->Model->CastDistance >= *distance;
  setReady(inReach);
}

std::optional<double> PlayerSpellIcon::nearestFoe() const {
  const auto scenes = Global::sceneMgr();
  if (!scenes) return std::nullopt;
  const int foeCamp = ud_->combatCamp == 1 ? 2 : 1;
  const double x = ud_->moveMgr()->position().x;
  std::optional<double> nearest;
  // Copied: a position asked for may settle a walk, and its listeners may change the map.
  const auto units = scenes->unitList();
  for (const auto& [id, unit] : units) {
    if (!unit || !unit->sheetData || unit->combatCamp != foeCamp || unit->isDead) continue;
    const double distance = std::abs(unit->moveMgr()->position().x - x);
    if (!nearest || distance < *nearest) nearest = distance;
  }
  return nearest;
}

void PlayerSpellIcon::setReady(bool ready) {
  if (ready == isReady_) return;
  isReady_ = ready;
  if (!ready) {
    isArmed_ = false;
    removeGlow();
    withdrawFromUltimateSteps();
    return;
  }
  const int kind = currentCombatKind();
  if (!isKindOf(kind, kWatchOnlyKinds)) isArmed_ = true;
  removeGlow();
  playGlow("nengliangman");
  Res::playSound("sound/ui/full_energy");
  if (kind == Enums::SceneType_Dungeon) offerForUltimateSteps(this);
}

void PlayerSpellIcon::playGlow(const char* clipName) {
  glow_ = addChild({.x = kWidth / 2, .y = kHeight / 2, .touchable = false},
                   Res::getMovieClip(kEffectPack, clipName));
  // Each glow that ends gives way to the steady one, for as long as the button is ready.
  glow_->setCompleteCB({this, [this] {
                          removeGlow();
                          if (isReady_) playGlow("chixu");
                        }});
  juggler().add(glow_);
}

void PlayerSpellIcon::removeGlow() {
  disposeAndReset(glow_);
}

void PlayerSpellIcon::cast() {
  if (!isArmed_ || !ud_) return;
  ud_->spellMgr()->CastSpell();
  // Spent before the unit's MP falls, so that a step that follows a guided cast waits for it.
  withdrawFromUltimateSteps();
  disposeAndReset(castClip_);
  castClip_ = addChild({.x = kWidth / 2, .y = kHeight / 2, .touchable = false},
                       Res::getMovieClip(kEffectPack, "fangda"));
  castClip_->setCompleteCB({this, [this] { disposeAndReset(castClip_); }});
  juggler().add(castClip_);
}

void PlayerSpellIcon::offerForUltimateSteps(const Ref<PlayerSpellIcon>& button) {
  ultimateStepsButton = button;
  offerToGuide(button, {110, 111});
}

void PlayerSpellIcon::withdrawFromUltimateSteps() {
  // Until it is ready again, no later step may point at it: a tap would cast nothing.
  withdrawFromGuide(this, {110, 111});
  if (ultimateStepsButton.lock().get() != this) return;
  ultimateStepsButton.reset();
  // Another hero that is ready to cast takes its place at once, rather than when it next turns
  // ready, so that a step due now has a button to point at.
  const Ref<Sprite> row = parent();
  if (!row || currentCombatKind() != Enums::SceneType_Dungeon) return;
  for (int i = 0; i < row->numChildren(); ++i) {
    const auto other = refCast<PlayerSpellIcon>(row->childAt(i));
    if (other && other.get() != this && other->isReady_) return offerForUltimateSteps(other);
  }
}

void PlayerSpellIcon::onDispose() {
  unbind();
  if (barGroup_) barGroup_->cancel();
  disposeAndReset(castClip_);
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::combat
