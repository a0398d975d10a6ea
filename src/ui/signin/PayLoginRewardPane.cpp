#include "ui/signin/PayLoginRewardPane.h"

#include <utility>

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
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::ui::signin {
namespace {

/// The recharge claim.
SignInGrid::Claim& recharge() {
  static SignInGrid::Claim shared;
  return shared;
}

}  // namespace

PayLoginRewardPane::PayLoginRewardPane(Callback<void()> refresh)
    : SignInGrid(std::move(refresh), recharge()) {}

void PayLoginRewardPane::onCreate() {
  SignInGrid::onCreate();
  RecordList<IntInt> days;
  for (const auto& entry : Global::dataMgr()->recharge_items()) {
    if (std::cmp_greater_equal(days.size(), daysOfThisMonth())) break;
    // An entry that the server left out keeps its day, with nothing to show.
    days.push_back(entry ? entry : make<IntInt>());
  }
  list()->setRows<PayLoginRewardPaneCell>(days);
  list()->on(PayLoginRewardPaneCell::ClaimDay, this, &PayLoginRewardPane::onClaim);
  list()->on(Event::Complete, this, [this] { refresh(); });
}

void PayLoginRewardPane::onClaim(Event& event) {
  const int index = event.data().as<int>();
  refresh();
  auto& guard = inFlight();
  if (guard.isBusy()) return;
  const int takenAtSend = Global::dataMgr()->recharge_SignInTimes();
  guard
      .hold(Global::rpc()->GetRechargeSignInReward(),
            strongly(this, [index] { redrawShown(recharge(), index); }))
      .callback(this, [index, takenAtSend](int result, const RecordList<ResourceDB>& rewards) {
        if (result != 0) return;
        const auto data = Global::dataMgr();
        // Unless the server's news of the counts has come first, the claim counts itself.
        if (data->recharge_SignInTimes() == takenAtSend) data->refeashRechargeSignInTimes();
        // The words are the monthly grid's, with its count: the text names it as the monthly one.
        GetRewardPane::show(
            Common::Substitute(Lang::Activity_SignInTimeThisMonth(), data->player()->SignInTimes),
            withoutAbsent(rewards));
        data->announce(GameEvent::UPDATE_SIGN);
        redrawShown(recharge(), index);
      });
}

}  // namespace pelor::ui::signin
