/*
 * Shows the boss's plate from level data at once, then waits for a unit with the same sheet ID to
 * enter the scene and ties the bar to its hit points. The entering unit supplies the live values;
 * the level's record supplies only portrait, name and ID.
 */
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
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double kPortraitSize = 60;
constexpr Rgb kBossNameColor = 0xFFDE00;
constexpr int kSmallestNameSize = 11;

}  // namespace

Ref<Role> BossChallengeUI::firstWaveBoss(int levelId) {
  const auto levels = Global::normalMgr();
  if (!levels) return nullptr;
  const auto bosses = levels->getMostersByLevelIdAndSeriId(levelId, true, 1);
  return bosses.empty() ? nullptr : bosses.front();
}

double BossChallengeUI::hpShare(int hp, int maxHp) {
  if (maxHp <= 0) return 0;
  // The cast comes first because integer division would give 0 for any hp below the maximum. 50 of
  // 200 gives 0.25, a bar 45.5 wide; the clamp keeps overfull or negative hp within the bar.
  return std::clamp(static_cast<double>(hp) / maxHp, 0.0, 1.0);
}

Ref<Image> BossChallengeUI::addBossPlate(Sprite& top, const Ref<Role>& boss, double x,
                                         const std::string& frame, const std::string& bar,
                                         double barWidth) {
  // Added before the frame, so that the frame is drawn over the portrait's edges.
  if (boss && boss->Model) {
    const auto portrait = Res::getImage("roleIcon/" + std::to_string(boss->Model->Shape));
    portrait->setPosition(x + 23, 23);
    portrait->setWidth(kPortraitSize);
    portrait->setHeight(kPortraitSize);
    top.addChild(portrait);
  }
  const auto frameImage = Res::getImage(frame);
  frameImage->setPosition(x, 5);
  top.addChild(frameImage);
  // Centred over the bar; a name longer than the bar takes a smaller font, and is cut short only
  // where even that is too wide.
  const auto name =
      top.add<GameLabel>({.y = 31}, boss && boss->Model ? boss->Model->Name : std::string(),
                         LabelStyle{.color = kBossNameColor, .filter = FilterType::Outline});
  // Half the space left over goes on the left: with x = 230, a bar of 182 and a fitted width of
  // 100, the name starts at 230 + 110 + 41 = 381.
  name->setX(x + 110 + (barWidth - fitToWidth(*name, barWidth, kSmallestNameSize)) / 2);
  const auto hpBar = Res::getImage(bar);
  hpBar->setPosition(x + 105, 59);
  top.addChild(hpBar);
  return hpBar;
}

void BossChallengeUI::onCreate() {
  Sprite::onCreate();
  boss_ = firstWaveBoss(levelId_);
  const auto top = add<Sprite>();
  hpBar_ = addBossPlate(*top, boss_, 230, "combat/monstor_long", "combat/hp_long", kBarWidth);
  // Subscribing comes after the boss is looked up, since the handler ignores every unit while
  // boss_ is empty. Until a match enters, the bar keeps its image's own width.
  if (const auto director = Global::sceneMgr())
    director->on(GameEvent::ENTER_SCENE, this, &BossChallengeUI::onEnterScene);
}

void BossChallengeUI::onEnterScene(Event& event) {
  const auto unit = event.data().tryAs<Ref<UnitData>>().value_or(nullptr);
  if (!unit || !unit->sheetData || !boss_ || !boss_->Model) return;
  if (unit->sheetData->ID != boss_->Model->ID) return;
  // A later unit with the same sheet ID takes over the bar; dropping the old subscription first
  // leaves just one unit driving it.
  if (tracked_) tracked_->off(this);
  tracked_ = unit;
  unit->on(GameEvent::UNIT_HP_CHANGE, this, &BossChallengeUI::updateHp);
  // Sets the bar from the current values, without waiting for the first change event.
  updateHp();
}

void BossChallengeUI::updateHp() {
  if (tracked_ && hpBar_) hpBar_->setWidth(hpShare(tracked_->hp(), tracked_->maxHp()) * kBarWidth);
}

void BossChallengeUI::onDispose() {
  tracked_.reset();
  boss_.reset();
  hpBar_.reset();
  Sprite::onDispose();
}

}  // namespace pelor
