#include "ui/scene/battle/BossChallengeUI.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Event.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Role.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double kPortraitSize = 60;
constexpr Rgb kBossNameColor = 0xFFDE00;

}  // namespace

Ref<Role> BossChallengeUI::firstWaveBoss(int levelId) {
  const auto levels = Global::normalMgr();
  if (!levels) return nullptr;
  const auto bosses = levels->getMostersByLevelIdAndSeriId(levelId, true, 1);
  return bosses.empty() ? nullptr : bosses.front();
}

double BossChallengeUI::hpShare(int hp, int maxHp) {
  if (maxHp <= 0) return 0;
  return std::clamp(static_cast<double>(hp) / maxHp, 0.0, 1.0);
}

void BossChallengeUI::onCreate() {
  Sprite::onCreate();
  boss_ = firstWaveBoss(levelId_);
  const auto top = add<Sprite>();
  if (boss_ && boss_->Model) {
    const auto portrait = Res::getImage("roleIcon/" + std::to_string(boss_->Model->Shape));
    portrait->setPosition(253, 23);
    portrait->setWidth(kPortraitSize);
    portrait->setHeight(kPortraitSize);
    top->addChild(portrait);
  }
  const auto frame = Res::getImage("combat/monstor_long");
  frame->setPosition(230, 5);
  top->addChild(frame);
  top->add<GameLabel>(
      {.x = 340, .y = 31, .width = kBarWidth},
      boss_ && boss_->Model ? boss_->Model->Name : std::string(),
      LabelStyle{
          .color = kBossNameColor, .filter = FilterType::Outline, .align = TextAlign::Center});
  hpBar_ = Res::getImage("combat/hp_long");
  hpBar_->setPosition(335, 59);
  top->addChild(hpBar_);
  if (const auto director = Global::sceneMgr())
    director->on(GameEvent::ENTER_SCENE, this, &BossChallengeUI::onEnterScene);
}

void BossChallengeUI::onEnterScene(Event& event) {
  const auto unit = event.data().tryAs<Ref<UnitData>>().value_or(nullptr);
  if (!unit || !unit->sheetData || !boss_ || !boss_->Model) return;
  if (unit->sheetData->ID != boss_->Model->ID) return;
  if (tracked_) tracked_->off(this);
  tracked_ = unit;
  unit->on(GameEvent::UNIT_HP_CHANGE, this, &BossChallengeUI::updateHp);
  updateHp();
}

void BossChallengeUI::updateHp() {
  if (tracked_ && hpBar_) hpBar_->setWidth(hpShare(tracked_->hp(), tracked_->maxHp()) * kBarWidth);
}

void BossChallengeUI::onDispose() {
  if (const auto director = Global::sceneMgr()) director->off(this);
  if (tracked_) tracked_->off(this);
  tracked_.reset();
  boss_.reset();
  hpBar_.reset();
  Sprite::onDispose();
}

}  // namespace pelor
