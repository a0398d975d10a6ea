#include "ui/signin/LoginRewardPane.h"

#include <utility>
#include <vector>

#include "engine/controls/layout/Layout.h"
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
  Control::onCreate();
  setSize(Width, Height);
  list_ = add<GameList>({.width = Width, .height = Height});
  list_->setLayout(
      TiledRowsLayout{.horizontalGap = -1, .verticalGap = -2, .horizontalAlign = Align::Start});
  list_->setSelectable(false);
  list_->setArg(featuredSoulStone());
  std::vector<Row<SheetSignInData>> days;
  for (const auto day : SheetSignInData::getDatas()) {
    if (std::cmp_greater_equal(days.size(), daysOfThisMonth())) break;
    days.push_back(day);
  }
  list_->setRows<LoginRewardCell>(days);
  list_->on(LoginRewardCell::ClaimDay, this, &LoginRewardPane::onClaim);
}

void LoginRewardPane::onClaim(Event& event) {
  const int index = event.data().as<int>();
  if (claiming_.isBusy()) return;
  const auto day = SheetSignInData::getDatas()[static_cast<std::size_t>(index)];
  claiming_.hold(Global::rpc()->GetSignInReward(), {this, [this, index] { redraw(index); }})
      .callback(this, [this, index, day](int result, const Ref<ResourceDB>& reward) {
        if (result != 0) return;
        const auto player = Global::dataMgr()->player();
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
        if (isDisposed()) return;
        redraw(index);
        refresh_();
      });
}

void LoginRewardPane::redraw(int index) {
  if (index < list_->dataProvider().length()) list_->dataProvider().updateItemAt(index);
}

void LoginRewardPane::onDispose() {
  claiming_.release();
  refresh_.reset();
  Control::onDispose();
}

}  // namespace pelor::ui::signin
