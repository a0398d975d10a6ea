// The controls that a fight gets at its start: countdown, wave, auto-cast and speed.

#include <string>

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/LevelStarDB.h"
#include "game/rpc/LocalServerAPI.h"
#include "ui/combat/CombatKinds.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combat {
namespace {

constexpr double kButtonSide = 64;
constexpr double kWaveWidth = 160;
/// Auto-cast without stars: from this VIP level on.
constexpr int kEscrowVip = 3;
/// The speed button answers from VIP 1 or this player level on.
constexpr int kSpeedLevel = 20;
/// Speed 5 needs this VIP level, in the kinds that offer it.
constexpr int kFastestVip = 10;

}  // namespace

void CombatUILayer::createCountdown() {
  countdown_ = top_->add<TextBgPane>({.x = 76, .y = 8}, "", Size{120, 50}, "combat/time");
  tickCountdown();
  const auto clock = Global::vornCombatMgr();
  if (!clock || !clock->mainJuggler()) return;
  // On the simulation clock: it runs at the fight's speed and stands still in a pause.
  countdownTimer_ =
      clock->mainJuggler()->repeatCall({this, &CombatUILayer::tickCountdown}, kCountdownSeconds);
}

void CombatUILayer::tickCountdown() {
  const auto clock = Global::vornCombatMgr();
  if (!countdown_ || !clock || !clock->mainJuggler()) return;
  // It runs on while the next wave waits for its tap; each wave sets its own end.
  const double left = clock->endTime() - clock->mainJuggler()->elapsedTime();
  countdown_->lab()->setText(Common::formatTime(left > 0 ? int(left) : 0));
}

void CombatUILayer::createWaveLabel() {
  wave_ = top_->add<GameLabel>(
      {.x = (viewWidth_ - kWaveWidth) / 2, .y = 14, .width = kWaveWidth, .touchable = false}, "",
      LabelStyle{
          .color = kWhite, .size = 25, .filter = FilterType::Outline, .align = TextAlign::Center});
  if (const auto scenes = Global::sceneMgr()) {
    scenes->on(GameEvent::COMBAT_PASS, this, &CombatUILayer::showWave);
  }
  // The first wave's number shows from the first frame, while the fight is still to start.
  showWave();
}

void CombatUILayer::showWave() {
  const auto scenes = Global::sceneMgr();
  if (!wave_ || !scenes || scenes->levelId() <= 0) return;
  wave_->setText(std::to_string(scenes->CombatPassId()) + "/3");
}

bool CombatUILayer::allowsEscrow(int kind) {
  if (isKindOf(kind, {8, 22, 100})) return false;
  if (kind != Enums::SceneType_Dungeon && kind != Enums::SceneType_Elite) return true;
  if (Global::dataMgr()->playerVipLevel() >= kEscrowVip) return true;
  const auto levels = Global::normalMgr();
  const auto scenes = Global::sceneMgr();
  if (!levels || !scenes) return false;
  const auto stars = levels->getDungeonLevelStar(scenes->levelId());
  return stars && stars->Star == 3;
}

void CombatUILayer::createEscrowButton() {
  escrow_ = bottom_->add<GameImageButton>(
      {.x = viewWidth_ - kButtonSide - 12, .y = viewHeight_ - kButtonSide - 12});
  escrow_->on(Event::Triggered, this, &CombatUILayer::tapEscrow);
  showEscrow();
  // Auto-cast was on in the last fight that had the button: this one starts with it on too.
  if (_isOutCombatState == 0) sendEscrow(1);
}

void CombatUILayer::tapEscrow() {
  sendEscrow(_isOutCombatState);
}

void CombatUILayer::sendEscrow(int sent) {
  const auto bridge = Global::localRpc();
  if (!escrow_ || !bridge) return;
  escrow_->setEnabled(false);
  bridge->CombatEscrow(sent).callback(this,
                                      [this, sent](int result) { onEscrowReply(result, sent); });
}

void CombatUILayer::onEscrowReply(int result, int sent) {
  if (!escrow_) return;
  escrow_->setEnabled(true);
  if (result != 0) return;
  _isOutCombatState = sent == 1 ? 0 : 1;
  if (const auto fights = Global::combatMgr())
    fights->dispatch(GameEvent::COMBAT_ESCROW, sent == 1);
  showEscrow();
}

void CombatUILayer::showEscrow() {
  escrow_->setUrl(_isOutCombatState == 0 ? "combat/trusteeship_d" : "combat/trusteeship");
}

void CombatUILayer::createSpeedButton(int kind) {
  speed_ = bottom_->add<GameImageButton>({.x = 12, .y = viewHeight_ - kButtonSide - 12});
  speed_->on(Event::Triggered, this, &CombatUILayer::tapSpeed);
  // Applied as stored, even a 5 that this kind's own steps never reach.
  applySpeed(ComBatSpeed[speedGroup(kind)]);
}

void CombatUILayer::applySpeed(int speed) {
  speed_->data = speed;
  speed_->setUrl("combat/x" + std::to_string(speed));
  if (const auto clock = Global::vornCombatMgr()) clock->AddSpeed(speed);
  ComBatSpeed[speedGroup(currentCombatKind())] = speed;
}

void CombatUILayer::tapSpeed() {
  const auto data = Global::dataMgr();
  const int vip = data->playerVipLevel();
  if (vip < 1 && data->playerLevel() < kSpeedLevel) {
    if (const auto windows = Global::windowMgr()) windows->showMsg(Lang::UnLockSpeedBtnNeedVIP1());
    return;
  }
  const int kind = currentCombatKind();
  const bool offersFastest = vip >= kFastestVip && isKindOf(kind, {5, 8, 15, 16, 18, 29});
  switch (speed_->data.valueOr(1)) {
    case 1:
      applySpeed(2);
      break;
    case 2:
      applySpeed(offersFastest ? 5 : 1);
      break;
    default:
      applySpeed(1);
      break;
  }
}

}  // namespace pelor::ui::combat
