/*
 * Combines a hero's icon with the state of an expedition. The icon is made in onCreate and has to
 * exist before any data is set; setRoleDync then stores the state and switches between the fallen
 * and the living look, each of which removes the other's parts.
 */
#include "ui/toolkit/icons/ExpeditionIcon.h"

#include "assets/res/Res.h"
#include "game/records/RoleDyncDB.h"
#include "ui/toolkit/bars/GameProgressBarMask.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr double fullHpRate = 10'000;
constexpr double fullMp = 1000;

}  // namespace

ExpeditionIcon::ExpeditionIcon(bool isEnemy) : isEnemy_(isEnemy) {}

ExpeditionIcon::~ExpeditionIcon() = default;

void ExpeditionIcon::onCreate() {
  Sprite::onCreate();
  icon_ = add<RoleIcon>();
}

bool ExpeditionIcon::isDead() const {
  return state_->HpRate <= 0;
}

void ExpeditionIcon::setRoleDync(const Ref<RoleDyncDB>& state) {
  state_ = state;
  // A fallen hero never bears the selection mark, yet is dimmed just as a selected one is.
  icon_->setEnabledImage(roleSelect_ && !isDead());
  icon_->setIconColor(roleSelect_ || isDead() ? AssetsPack::DISABLE_COLOR : kWhite);
  if (isDead()) return showDead();
  showAlive();
}

void ExpeditionIcon::showDead() {
  disposeAndReset(healthBar_);
  disposeAndReset(manaBar_);
  if (!deadMark_) deadMark_ = addChild({.x = 10, .y = 5}, Res::getImage("expedition/deaded"));
}

void ExpeditionIcon::showAlive() {
  disposeAndReset(deadMark_);
  if (!healthBar_) healthBar_ = addBar(5, "expedition/bar1");
  // HpRate is in ten-thousandths, so 2500 fills a quarter of the bar.
  healthBar_->setPercent(state_->HpRate / fullHpRate);
  // Returning here means that an enemy never gets a mana bar.
  if (isEnemy_) return;
  if (!manaBar_) manaBar_ = addBar(12, "expedition/bar2");
  manaBar_->setPercent(state_->Mp / fullMp);
}

Ref<GameProgressBarMask> ExpeditionIcon::addBar(double y, const char* fill) {
  const auto bar = add<GameProgressBarMask>({.x = 6, .y = y});
  bar->setSkin("expedition/bar_bg", fill);
  return bar;
}

}  // namespace pelor
