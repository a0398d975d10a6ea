/*
 * Lists the guild's unexpired recharge bags and claims them all with one request. setData stores
 * the bags, initialize builds the list and button, and refresh drops what has expired before
 * handing bags_ to the list. claim sends the request and sorts the reply by its result code, with
 * claiming_ blocking a second request in the meantime.
 */
#include "ui/guild/GuildRechargeLayer.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildRechargeCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr int nothingToClaim = 1;
constexpr int allExpired = 2;

}  // namespace

void GuildRechargeLayer::setData(Value data) {
  // Data of another type counts as an empty list. The bags are read before the next line moves
  // data away.
  bags_ = data.tryAs<RecordList<GuildRechargeDB>>().value_or(RecordList<GuildRechargeDB>{});
  GameWindows::setData(std::move(data));
}

void GuildRechargeLayer::initialize() {
  list_ = add<GameList>({.x = (Width - GuildRechargeCell::Width) / 2,
                         .y = 14,
                         .width = GuildRechargeCell::Width,
                         .height = Height - 76});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  list_->setItemRendererType<GuildRechargeCell>();
  const auto button = add<GameButton>({.x = (Width - 160) / 2, .y = Height - 54, .width = 160},
                                      Lang::Guild_Recharge2());
  button->on(Event::Triggered, this, &GuildRechargeLayer::claim);
  refresh();
}

void GuildRechargeLayer::refresh() {
  // The fraction is cut off: at 100.9 seconds now is 100, so a bag ending at 100 goes and one
  // ending at 101 stays. Null records go too, which spares the rows from meeting them.
  const int now = static_cast<int>(Common::nowSeconds());
  std::erase_if(bags_,
                [now](const Ref<GuildRechargeDB>& bag) { return !bag || bag->EndTime <= now; });
  list_->setDataProvider(bags_);
}

void GuildRechargeLayer::claim() {
  // Opening the bags hands out their rewards: once until the answer.
  if (claiming_.isBusy()) return;
  claiming_.hold(Global::rpc()->GuildGetRechargeReward())
      .callback(this, [this](int result, const RecordList<ResourceDB>& rewards) {
        // Code 1 leaves window and list as they are, without a message.
        if (result == nothingToClaim) return;
        if (result == allExpired) {
          Global::windowMgr()->showMsg(Lang::Guild_Recharge1());
          refresh();
          return;
        }
        // Any other refusal does what there being nothing to claim does.
        if (result != 0) return;
        GetRewardPane::show("", rewards);
        // One claim covers the whole list, so success empties it without comparing bags with
        // rewards.
        bags_.clear();
        list_->setDataProvider(bags_);
      });
}

void GuildRechargeLayer::onDispose() {
  claiming_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::guild
