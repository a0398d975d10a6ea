/*
 * Builds the daily window and decides which of its two views is shown. initialize creates the
 * liveness pane, the list and the claims that its cells share. choose then refills the list at the
 * start, on every daily activity update and when the pane reports its last chest taken. Once no
 * quest is listed and all chests are taken, showEmptyView replaces pane and list for good.
 */
#include "ui/dailyquest/DayActivityLayer.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DailyQuestRow.h"
#include "ui/dailyquest/DayActivityCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::dailyquest {
namespace {

constexpr int allChests = 4;
/// Under the liveness pane and the captions of its chests, down to the window's bottom.
constexpr double listTop = DailyLivenessPane::Height;
// The window's 330 less the pane's 90 leaves 240 for the list.
constexpr double listHeight = DayActivityLayer::Height - listTop;
/// The cards stand in the middle of the frame, as the task window's do.
constexpr double listX = 30;

}  // namespace

void DayActivityLayer::setData(Value data) {
  // Read before the next line moves the value away. An argument that is no WindowLink leaves this
  // empty, and the window then closes in the plain way.
  then_ = data.tryAs<WindowLink>();
  GameWindows::setData(std::move(data));
}

void DayActivityLayer::close() {
  // A link with id 0 counts as no link.
  if (!then_ || then_->id == 0) return GameWindows::close();
  // This window is gone whatever that one does: one that cannot open brings the hall back.
  Global::windowMgr()->leaveFor(then_->id, then_->data, lastAction());
}

ReturnChain DayActivityLayer::wayBack() const {
  ReturnChain chain{{WindowIds::WINDOW_DAY_ACTIVITY, data()}};
  chain.insert(chain.end(), lastAction().begin(), lastAction().end());
  return chain;
}

void DayActivityLayer::initialize() {
  // Made before the list, which carries it to the cells as its argument.
  claims_ = make<DailyClaims>();
  liveness_ = add<DailyLivenessPane>({.x = 0, .y = 0});
  liveness_->on(GameEvent::UPDATE, this, &DayActivityLayer::choose);
  list_ = add<GameList>({.x = listX, .y = listTop, .width = Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  list_->setArg(claims_);
  list_->setItemRendererType<DayActivityCell>();
  Global::dataMgr()->on(GameEvent::UPDATA_DAILYACTIVITY_LIST, this, &DayActivityLayer::choose);
  // Fills the list at once instead of waiting for the first event.
  choose();
}

void DayActivityLayer::choose() {
  // The list is gone once the empty view is up, so a later call must stop here.
  if (isEmpty_) return;
  const auto quests = chooseQuests(Common::localTime(Common::now()).hour);
  // With no quest left but a chest still to take, the list is merely emptied and the pane stays so
  // that the chest can be tapped. The pane's event after the last chest leads back here.
  if (quests.empty() && Global::dataMgr()->LivenessIdHaveGet >= allChests) return showEmptyView();
  // Keeps the place in the list as the counts change.
  list_->dataProvider().assign(quests);
}

void DayActivityLayer::showEmptyView() {
  isEmpty_ = true;
  // Nothing is left for updates to refresh, as the pane and the list are disposed just below.
  Global::dataMgr()->off(GameEvent::UPDATA_DAILYACTIVITY_LIST, this);
  disposeAndReset(liveness_);
  disposeAndReset(list_);
  const LabelStyle style{.color = AssetsPack::LABEL_RED, .size = 24, .align = TextAlign::Center};
  // Two endings: nothing more will open, or later levels still hold quests and a button leads on
  // to them.
  if (!hasQuestsToOpen()) {
    add<GameLabel>({.x = 0, .y = 140, .width = Width}, Lang::Activity_FinishedAllDailyActivity(),
                   style);
    return;
  }
  add<GameLabel>({.x = 20, .y = 130, .width = 500}, Lang::Activity_FightOpenMoreActivity(),
                 LabelStyle{.color = AssetsPack::LABEL_RED, .size = 24, .wrap = true});
  add<GameButton>({.x = 540, .y = 130, .width = 150}, Lang::Activity_GotoFight())
      ->on(Event::Triggered, this, [] { Global::windowMgr()->open(WindowIds::WINDOW_LEVELLAYER); });
}

void DayActivityLayer::onDispose() {
  // Lets go of a claim still waiting before the base class takes the window down.
  claims_->claiming.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::dailyquest
