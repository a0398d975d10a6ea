/*
 * Offers a challenge's difficulties three to a row and leads to the fight for the chosen one.
 * onCreate makes the cells and then the line about the day's tries; a cell's event brings its
 * combat level to onChosen. There stateOf is asked again, since the tries or the cooldown may have
 * changed while the pane stood open.
 */
#include "ui/challenge/ChallengeDifficultyPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "ui/challenge/ChallengeDifficultyCell.h"
#include "ui/challenge/Challenges.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::challenge {
namespace {

constexpr int perRow = 3;
constexpr double triesY = 40;

}  // namespace

ChallengeDifficultyPane::ChallengeDifficultyPane(int type)
    : DialogFrame(Width, Height, Lang::Difficulty_Selection()), type_(type) {}

ChallengeDifficultyPane::~ChallengeDifficultyPane() = default;

void ChallengeDifficultyPane::onCreate() {
  DialogFrame::onCreate();
  const int count = static_cast<int>(SheetDailyDifficultyActivityData::findByType(type_).size());
  // Only the number of rows is used, and the cells count from 1, so the sheet should number a
  // type's difficulties without gaps: a missing number would give a locked cell. The fourth cell
  // has i = 3 and stands at x = 45, y = 245.
  for (int i = 0; i < count; ++i) {
    const auto cell = add<ChallengeDifficultyCell>(
        {.x = 45.0 + 155 * (i % perRow), .y = 65.0 + 180 * (i / perRow)}, type_, i + 1);
    // The cell owns this handler, so a strong reference to the cell in it would be a cycle that
    // keeps the cell alive.
    cell->on(Event::Triggered, this,
             [this, weak = Weak<ChallengeDifficultyCell>(cell)](Event& event) {
               if (const auto chosen = weak.lock())
                 onChosen(*chosen, event.data().tryAs<int>().value_or(0));
             });
    cells_.push_back(cell);
  }
  addTries();
}

void ChallengeDifficultyPane::addTries() {
  const ChallengeState state = stateOf(type_);
  tries_ = add<TitleLabel>({.y = triesY, .touchable = false}, Lang::Today_Have_Count(),
                           Common::Substitute(Lang::Activity_Times(), state.triesLeft));
  tries_->validate();
  // The countdown and the tries stand either side of the middle, 262.5: the tries end at 252.5 and
  // the countdown starts at 272.5. With a ticket to spend, the note takes the countdown's place;
  // otherwise the tries are centred alone.
  if (state.triesLeft > 0 && state.coolingDown()) {
    cooldown_ = add<GameTimeCtl>({.x = Width / 2 + 10, .y = triesY, .touchable = false},
                                 Lang::Arena_NextChallengeTime());
    cooldown_->setTime(state.cooldownLeft);
    tries_->setX(Width / 2 - 10 - tries_->width());
  } else if (state.triesLeft == 0 && state.tickets > 0) {
    addTicketNote(state);
  } else {
    tries_->setX((Width - tries_->width()) / 2);
  }
}

void ChallengeDifficultyPane::addTicketNote(const ChallengeState& state) {
  // With the day's tries used up, a ticket pays for the fight: the player is told so before the
  // fight takes it.
  const auto item = SheetItemData::findByPK(state.ticketItem);
  ticket_ = add<TitleLabel>(
      {.y = triesY, .touchable = false}, Lang::Challenge_TicketPays(),
      Common::Substitute(Lang::Challenge_TicketsHeld(), item ? item->Name : "", state.tickets));
  ticket_->validate();
  const double gap = 20;
  // Centres both labels as one group. With widths of 120 and 160, left is (525 - 120 - 20 - 160) /
  // 2 = 112.5 and the ticket note starts at 252.5.
  const double left = (Width - tries_->width() - gap - ticket_->width()) / 2;
  tries_->setX(left);
  ticket_->setX(left + tries_->width() + gap);
}

void ChallengeDifficultyPane::onChosen(const ChallengeDifficultyCell& cell, int levelId) {
  const ChallengeState state = stateOf(type_);
  const auto windows = Global::windowMgr();
  // Payment is checked before the cooldown, so a player with nothing to pay with is told that, not
  // to wait.
  if (!state.canPay()) return windows->showMsg(Lang::TodayChallengeTimesOut());
  if (state.coolingDown()) return windows->showMsg(Lang::DungeonCooldowning());
  // All that the fight needs is read into locals before removePopUp, so nothing of the pane is
  // used after it is closed.
  const int difficulty = cell.difficulty();
  const int kind = NormalLevelManager::getDailyActivityScenceType(type_);
  windows->removePopUp(this, true);
  windows->popUpFormation(make<EnterCombatBase>(kind, levelId, Value(difficulty)));
}

void ChallengeDifficultyPane::onDispose() {
  cells_.clear();
  tries_ = nullptr;
  cooldown_ = nullptr;
  ticket_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::challenge
