/*
 * Builds the page from the welfare sheet and asks the server for the buyer count, which onBuyers
 * shows when it arrives. A tap in a cell reaches onClaim as the list's Click event. A successful
 * claim is entered in the player's WelfareProgress, the same ids from which the cells take their
 * state, before the shown page is redrawn.
 */
#include "ui/welfare/AllPlayerRewardPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/welfare/AllPlayerRewardCell.h"
#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {
namespace {

// Passed to selectTab, so it has to stay equal to GrowthFundLayer::Fund.
constexpr int fundTab = 0;
constexpr double listY = 165;
constexpr double listHeight = 215;

std::vector<Row<SheetWelfareRewardData>> welfareRows() {
  std::vector<Row<SheetWelfareRewardData>> rows;
  for (const auto row : SheetWelfareRewardData::getDatas()) rows.push_back(row);
  return rows;
}

}  // namespace

AllPlayerRewardPane::AllPlayerRewardPane(const Ref<TwoTabFace>& face) : WelfarePage(face) {}

AllPlayerRewardPane::~AllPlayerRewardPane() = default;

void AllPlayerRewardPane::onCreate() {
  WelfarePage::onCreate();
  addBand();
  addChild({.x = besideTabs(330), .y = 5, .touchable = false},
           Res::getImage("growth/all_player_txt"));
  addBackdrop("growth/all_player_bg");
  // Tested once, while the page is built; for a player who already has the fund, wantToBuy_ stays
  // null.
  if (!Global::dataMgr()->player()->IsBuyGrowthFund) {
    wantToBuy_ = add<GameImageButton>({.x = 530, .y = 55});
    wantToBuy_->setUrl("growth/want_to_buy");
    wantToBuy_->on(Event::Triggered, this, [this] {
      if (const auto face = face_.lock()) face->selectTab(fundTab);
    });
  }
  addList<AllPlayerRewardCell>(listY, listHeight);
  addCount();
  list()->dataProvider().assign(toValues(welfareRows()));
  list()->on(GameEvent::Click, this, &AllPlayerRewardPane::onClaim);
  Global::rpc()->GetBuyFundPeopleNum().callback(this, &AllPlayerRewardPane::onBuyers);
}

void AllPlayerRewardPane::onBuyers(int result, int number) {
  // The answer can arrive after the page is disposed, and is then dropped. A failed request leaves
  // the count as it was.
  if (result != 0 || isDisposed()) return;
  showCount(number);
}

void AllPlayerRewardPane::onClaim(Event& event) {
  const auto row = itemAs<Row<SheetWelfareRewardData>>(event.data());
  // Nothing is sent without a row or while another claim waits. The tap has already disabled the
  // cell's button, so the page is redrawn to set it anew.
  if (!row || claims().isBusy()) return refresh();
  const int id = row->ID;
  claims()
      .hold(Global::rpc()->GetWelfareReward(id), refreshShownWhenEnded())
      .callback(this, [this, id](int result, const RecordList<ResourceDB>& rewards) {
        if (result != 0) return;
        GetRewardPane::show(Lang::AllPlayerGetRewardTitle(), withoutAbsent(rewards));
        auto& progress = Global::dataMgr()->player()->WelfareProgress;
        // The id is entered only if the list lacks it, and before refreshShown, so that the
        // redrawn cell finds the tier claimed.
        if (!containsId(progress, id)) progress.emplace_back(id);
        refreshShown();
      });
}

}  // namespace pelor::ui::welfare
