/*
 * Shows how the occupation of a mine is going: earnings, state, two progress bars, the slaves'
 * bonus and a button to fight a thief. showMine sets what follows from the mine's record alone,
 * and onFrame moves the bars and the bonus with the clock. Both need a mine behind mineralDd(),
 * which they dereference untested. A tap on the button is passed on through combatFun, so the
 * owner decides what the fight does.
 */
#include "ui/mines/MineralInfoContent.h"

#include "engine/base/Numbers.h"
#include "game/data/Lang.h"
#include "game/data/common/TimeText.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "ui/mines/MineFacts.h"
#include "ui/toolkit/bars/GameProgressBarImg.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mines {
namespace {

constexpr int textSize = 18;
constexpr double barWidth = 120;
constexpr int slaveBonus = 10;

TitleLabelStyle lineStyle() {
  return TitleLabelStyle{.size = textSize};
}

}  // namespace

MineralInfoContent::~MineralInfoContent() = default;

void MineralInfoContent::onCreate() {
  MineralPaneContent::onCreate();
  earnings_ = add<TitleLabel>({.x = 20, .y = 10}, Lang::Mineral_TotalEarnings(), "", lineStyle());
  state_ = add<TitleLabel>({.x = 20, .y = 50}, Lang::Mineral_Statul(), "", lineStyle());
  add<GameLabel>({.x = 20, .y = 90}, Lang::Mineral_StartTime(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = textSize});
  occupation_ = add<GameProgressBarImg>({.x = 200, .y = 92}, false, barWidth);
  add<GameLabel>({.x = 20, .y = 130}, Lang::Mineral_StealTime(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = textSize});
  steal_ = add<GameProgressBarImg>({.x = 200, .y = 132}, false, barWidth);
  bonus_ = add<TitleLabel>({.x = 20, .y = 170}, Lang::Mineral_GainTitle(), "", lineStyle());
  fight_ = add<GameImageButton>({.x = 230, .y = 176});
  fight_->setUrl("combatui/start_combat");
  // Hidden until showMine has found a thief at the mine.
  fight_->setVisible(false);
  fight_->on(Event::Triggered, this, &MineralInfoContent::onFight);
}

// Sets both outcomes of the thief test every time, text, colour and button alike, because the same
// controls serve one mine after another.
void MineralInfoContent::showMine() {
  const MineralResDB& mine = *mineralDd();
  earnings_->setValue(amountText(yieldCurrency(mine.MineralArea()), totalEarnings(mine)));
  const bool robbed = hasThief(mine);
  state_->setValue(robbed ? Lang::Mineral_Statul2() : Lang::Mineral_Statul1());
  state_->restyle().valueColor = robbed ? AssetsPack::LABEL_RED : AssetsPack::LABEL_GREEN;
  fight_->setVisible(robbed);
  // onFrame leaves the steal bar alone while there is no thief, so a former thief's progress has
  // to be cleared here.
  if (!robbed) {
    steal_->setValue(0, 1);
    steal_->setText(Lang::Null());
  }
}

void MineralInfoContent::onFrame() {
  const MineralResDB& mine = *mineralDd();
  const int now = nowSeconds();
  if (const auto& occupation = mine.OccupationPlayer) {
    // With a start at 1000, an end at 4600 and the clock at 1900, the bar stands at 900 of 3600
    // and the text tells the 900 seconds gone. Without an occupation, bar and text keep what they
    // had.
    const int elapsed = wrappingSubtract(now, occupation->StartTime.value());
    occupation_->setValue(
        elapsed, wrappingSubtract(occupation->EndTime.value(), occupation->StartTime.value()));
    occupation_->setText(Common::formatTime(elapsed));
  }
  // Tested in every frame, as StealPlayer is dereferenced just below.
  if (hasThief(mine)) {
    // The record yields the time left, but the bar fills with the time gone: with 150 seconds
    // left, it stands 150 short of StealMineralTime.
    const int stolen =
        wrappingSubtract(MineralManager::StealMineralTime, timeLeft(*mine.StealPlayer));
    steal_->setValue(stolen, MineralManager::StealMineralTime);
    steal_->setText(Common::formatTime(stolen));
  }
  // Worked out again in each frame, so a change in the number of slaves shows without another
  // showMine; two slaves give "20%".
  bonus_->setValue(std::to_string(wrappingMultiply(slaveBonus, slaveCount(mine))) + "%");
}

// An owner that has set no combatFun makes the tap do nothing.
void MineralInfoContent::onFight() {
  if (combatFun) combatFun();
}

}  // namespace pelor::ui::mines
