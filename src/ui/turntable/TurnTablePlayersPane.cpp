/*
 * Switches one dialog between two panes. The tab bar reports its choice through `changeIndex`,
 * which makes the pane on first use and puts it on the display.
 */
#include "ui/turntable/TurnTablePlayersPane.h"

#include "game/data/Lang.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/turntable/TurnTableRankPane.h"
#include "ui/turntable/WinnerListPane.h"

namespace pelor::ui::turntable {
namespace {

constexpr double paneX = 30;
constexpr double paneY = 96;

}  // namespace

TurnTablePlayersPane::TurnTablePlayersPane() : DialogFrame(Width, Height, Lang::PlayerRank()) {}

TurnTablePlayersPane::~TurnTablePlayersPane() = default;

void TurnTablePlayersPane::onCreate() {
  DialogFrame::onCreate();
  tabs_ = add<GameTabBar>({.x = paneX, .y = 46}, this);
  tabs_->setDataProvider(std::vector<Value>{Lang::InterserviceRank(), Lang::BigRewardList()});
}

// A pane taken off the display is no longer a child, so the dialog's own disposal would not reach
// it.
void TurnTablePlayersPane::onDispose() {
  if (rankPane_) rankPane_->dispose();
  if (winnerPane_) winnerPane_->dispose();
  DialogFrame::onDispose();
}

// Both panes come off before one goes on, so the old index is not needed and choosing the same tab
// twice does no harm.
void TurnTablePlayersPane::changeIndex(int /*oldIndex*/, int nowIndex) {
  if (rankPane_) rankPane_->removeFromParent();
  if (winnerPane_) winnerPane_->removeFromParent();
  if (nowIndex == RankTab) {
    if (!rankPane_) rankPane_ = make<TurnTableRankPane>();
    addChild({.x = paneX, .y = paneY}, rankPane_);
  } else if (nowIndex == WinnerTab) {
    if (!winnerPane_) winnerPane_ = make<WinnerListPane>();
    addChild({.x = paneX, .y = paneY}, winnerPane_);
  }
}

}  // namespace pelor::ui::turntable
