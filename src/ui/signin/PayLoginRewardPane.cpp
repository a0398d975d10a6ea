#include "ui/signin/PayLoginRewardPane.h"

#include <utility>

#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/signin/PayLoginRewardPaneCell.h"
#include "ui/signin/SignInDays.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::ui::signin {
namespace {

/// The recharge claim in flight, and the grid that shows it now. Both outlive the window, so that
/// a grid built again, or a window opened again, while a claim waits cannot send it a second time.
struct Claim {
  InFlight inFlight;
  Weak<PayLoginRewardPane> shown;
};

Claim& claim() {
  static Claim shared;
  return shared;
}

}  // namespace

void PayLoginRewardPane::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  list_ = add<GameList>({.width = Width, .height = Height});
  list_->setLayout(
      TiledRowsLayout{.horizontalGap = -1, .verticalGap = -2, .horizontalAlign = Align::Start});
  list_->setSelectable(false);
  RecordList<IntInt> days;
  for (const auto& entry : Global::dataMgr()->recharge_items()) {
    if (std::cmp_greater_equal(days.size(), daysOfThisMonth())) break;
    // An entry that the server left out keeps its day, with nothing to show.
    days.push_back(entry ? entry : make<IntInt>());
  }
  list_->setRows<PayLoginRewardPaneCell>(days);
  claim().shown = this;
  list_->on(PayLoginRewardPaneCell::ClaimDay, this, &PayLoginRewardPane::onClaim);
  list_->on(Event::Complete, this, [this] { refresh_(); });
}

void PayLoginRewardPane::onClaim(Event& event) {
  const int index = event.data().as<int>();
  refresh_();
  auto& guard = claim().inFlight;
  if (guard.isBusy()) return;
  const int takenAtSend = Global::dataMgr()->recharge_SignInTimes();
  guard
      .hold(Global::rpc()->GetRechargeSignInReward(),
            strongly(this, [index] { redrawShown(index); }))
      .callback(this, [index, takenAtSend](int result, const RecordList<ResourceDB>& rewards) {
        if (result != 0) return;
        const auto data = Global::dataMgr();
        // Unless the server's news of the counts has come first, the claim counts itself.
        if (data->recharge_SignInTimes() == takenAtSend) data->refeashRechargeSignInTimes();
        GetRewardPane::show(
            Common::Substitute(Lang::Activity_SignInTimeThisMonth(), data->player()->SignInTimes),
            withoutAbsent(rewards));
        data->announce(GameEvent::UPDATE_SIGN);
        redrawShown(index);
      });
}

void PayLoginRewardPane::redraw(int index) {
  if (index < list_->dataProvider().length()) list_->dataProvider().updateItemAt(index);
}

void PayLoginRewardPane::redrawShown(int index) {
  const auto shown = claim().shown.lock();
  if (!shown || shown->isDisposed()) return;
  shown->redraw(index);
  shown->refresh_();
}

void PayLoginRewardPane::onDispose() {
  refresh_.reset();
  Control::onDispose();
}

}  // namespace pelor::ui::signin
