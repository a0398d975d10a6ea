/*
 * Fills the monthly sign-in grid with rows from the sheet and sends a day's claim to the server. A
 * tapped cell reaches onClaim as a ClaimDay event whose data is the row's index, and that index
 * then serves the sheet lookup, the count and the redraw. The claim state is one static object
 * that each pane hands to its base class, so a pane built later works with the same one.
 */
#include "ui/signin/LoginRewardPane.h"

#include <utility>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetSignInData.h"
#include "game/model/DataManager.h"
#include "game/model/host/Notices.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/signin/LoginRewardCell.h"
#include "ui/signin/SignInDays.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::ui::signin {
namespace {

/// The monthly claim.
SignInGrid::Claim& monthly() {
  // Made on first use and kept until the program ends. The answer's callbacks reach it through
  // this function, not through a pane.
  static SignInGrid::Claim shared;
  return shared;
}

}  // namespace

LoginRewardPane::LoginRewardPane(Callback<void()> refresh)
    : SignInGrid(std::move(refresh), monthly()) {}

// Both ends of the period count as inside: with a start of 100 and an end of 200, second 200 still
// features the hero and 201 gives 0.
int LoginRewardPane::featuredSoulStone() {
  const auto data = Global::dataMgr();
  const int now = static_cast<int>(Common::nowSeconds());
  if (data->signInRoleId == 0 || now < data->signInRoleId_startTime ||
      now > data->signInRoleId_endTime) {
    return 0;
  }
  // A hero that the sheets lack features nothing.
  const auto hero = SheetPartnerInfoData::findByPK(data->signInRoleId);
  return hero ? hero->SoulStoneID : 0;
}

void LoginRewardPane::onCreate() {
  SignInGrid::onCreate();
  list()->setArg(featuredSoulStone());
  std::vector<Row<SheetSignInData>> days;
  for (const auto day : SheetSignInData::getDatas()) {
    // With 31 sheet rows and a month of 30 days the first 30 are kept; a shorter sheet gives all
    // its rows.
    if (std::cmp_greater_equal(days.size(), daysOfThisMonth())) break;
    days.push_back(day);
  }
  list()->setRows<LoginRewardCell>(days);
  list()->on(LoginRewardCell::ClaimDay, this, &LoginRewardPane::onClaim);
}

void LoginRewardPane::onClaim(Event& event) {
  const int index = event.data().as<int>();
  auto& guard = inFlight();
  if (guard.isBusy()) return;
  // The index fits the sheet because the rows are an unfiltered run from its start. Skipping or
  // sorting rows in onCreate would make this pick another day.
  const auto day = SheetSignInData::getDatas()[static_cast<std::size_t>(index)];
  guard
      .hold(Global::rpc()->GetSignInReward(),
            strongly(this, [index] { redrawShown(monthly(), index); }))
      .callback(this, [index, day](int result, const Ref<ResourceDB>& reward) {
        if (result != 0) return;
        const auto player = Global::dataMgr()->player();
        // The record is changed before the popup, which prints SignInTimes, and before the
        // announcement. For index 4 a count of 4 becomes 5, and a count already at 5 stays.
        player->isSignIn = true;
        // The server's news of the count may have come first: the claim counts the day claimed.
        if (player->SignInTimes <= index) player->SignInTimes = index + 1;
        const bool isHero = day && day->ResType == Enums::eResourceType_PARTNER;
        if (isHero && reward) {
          Global::notices()->showHeroGained(reward);
        } else if (reward) {
          GetRewardPane::show(
              Common::Substitute(Lang::Activity_SignInTimeThisMonth(), player->SignInTimes),
              {reward});
        }
        Global::dataMgr()->announce(GameEvent::UPDATE_SIGN);
        redrawShown(monthly(), index);
      });
}

}  // namespace pelor::ui::signin
