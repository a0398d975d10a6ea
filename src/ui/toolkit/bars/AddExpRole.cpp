#include "ui/toolkit/bars/AddExpRole.h"

#include <algorithm>

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double MAX_LENGTH_BAR = 80;
constexpr double barY = 83;
constexpr double secondsForWholeBar = 1.5;

/// 0 for a level without a row.
int neededAt(int level) {
  const auto row = SheetPartnerLevelUpData::findByPK(level);
  return row ? row->NeedExp : 0;
}

double barLength(int level, int exp) {
  const int needed = neededAt(level);
  return needed > 0 ? MAX_LENGTH_BAR * exp / needed : 0;
}

}  // namespace

AddExpRole::AddExpRole(int roleId, int levelBefore, int expBefore)
    : roleId_(roleId), levelBefore_(levelBefore), expBefore_(expBefore) {}

AddExpRole::~AddExpRole() = default;

void AddExpRole::onCreate() {
  Sprite::onCreate();
  role_ = Global::roleMgr()->getRoleById(roleId_);
  frontRole_ = Role::RoleDB(roleId_, 1, levelBefore_, role_->StarLevel, role_->QualityLevel);
  frontRole_->SpellLevels = role_->SpellLevels;
  filled_ = barLength(levelBefore_, expBefore_);

  roleIcon_ = add<RoleIcon>({.x = 5});
  roleIcon_->setScaleOff(1);
  roleIcon_->setData(frontRole_);
  addChild({.y = barY, .width = MAX_LENGTH_BAR, .alpha = 0.5}, Res::getImage("combat/mp_bar"))
      ->setColor(AssetsPack::DISABLE_COLOR);
  expLab_ = add<GameLabel>({.y = 95, .width = MAX_LENGTH_BAR}, "",
                           LabelStyle{.size = 12, .align = TextAlign::Center});
  load_.image("combat/hp_bar", {this, &AddExpRole::showBar});
}

int AddExpRole::gainedExp() const {
  int gained = wrappingSubtract(role_->Exp, expBefore_);
  for (const auto row : SheetPartnerLevelUpData::getDatas()) {
    const bool isPassed = row->Level >= levelBefore_ && row->Level < role_->Level;
    if (isPassed) gained = wrappingAdd(gained, row->NeedExp);
  }
  return gained;
}

void AddExpRole::showBar(const Ref<Texture>& fill) {
  barImg_ = add<Image>({.y = barY, .width = filled_}, fill);
  expLab_->setText(fmt::format("EXP +{}", gainedExp()));
}

void AddExpRole::startAnimation() {
  if (frontRole_->Level == role_->Level) return fillTo(role_->Exp, {});
  fillTo(neededAt(frontRole_->Level), {this, &AddExpRole::startNewLevel});
}

void AddExpRole::startNewLevel() {
  frontRole_->Level = role_->Level;
  roleIcon_->setData(frontRole_);
  setFilled(0);
  fillTo(role_->Exp, {});
  addChild({.x = 45, .y = 70}, playOnce("ui/shengji", "shengji"));
}

void AddExpRole::fillTo(int exp, Callback<void()> done) {
  if (neededAt(frontRole_->Level) <= 0) return;
  const double target = barLength(frontRole_->Level, exp);
  const double seconds = std::max(target - filled_, 0.0) / MAX_LENGTH_BAR * secondsForWholeBar;
  juggler()
      .tween(this, seconds)
      .animate(filled_, target, {this, &AddExpRole::setFilled})
      .onComplete(std::move(done));
}

void AddExpRole::setFilled(double length) {
  filled_ = length;
  if (barImg_) barImg_->setWidth(length);
}

}  // namespace pelor
