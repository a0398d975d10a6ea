/*
 * Fills the list from the event's ServerReward and asks the server for the number of returners,
 * which onReturners shows. A tap in a cell arrives at onClaim as the list's Click event. A reward
 * has no id of its own, so the request and the player's record both name it by its count and item
 * together.
 */
#include "ui/welfare/PlayerReturnAllContent.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/welfare/PlayerReturnAllCell.h"
#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {
namespace {

constexpr double listY = 165;
constexpr double listHeight = 215;

}  // namespace

PlayerReturnAllContent::PlayerReturnAllContent(const Ref<TwoTabFace>& face) : WelfarePage(face) {}

PlayerReturnAllContent::~PlayerReturnAllContent() = default;

void PlayerReturnAllContent::onCreate() {
  WelfarePage::onCreate();
  addBand();
  add<GameLabel>({.x = besideTabs(330), .y = 15}, Lang::PlayerReturnMsg(),
                 LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18});
  addBackdrop("growth/playerReturn_bg");
  addList<PlayerReturnAllCell>(listY, listHeight);
  addCount();
  list()->on(GameEvent::Click, this, &PlayerReturnAllContent::onClaim);
  // Without event data the list stays empty, but the number of returners is still asked for and
  // shown.
  if (const auto event = Global::dataMgr()->playerReturnInfo()) {
    list()->dataProvider().assign(toValues(withoutAbsent(event->ServerReward)));
  }
  Global::rpc()->ActivityBackRequestBackPlayerNum().callback(this,
                                                             &PlayerReturnAllContent::onReturners);
}

void PlayerReturnAllContent::onReturners(int result, int number) {
  // The page may be gone when the answer comes; a failed request changes nothing.
  if (result != 0 || isDisposed()) return;
  showCount(number);
}

void PlayerReturnAllContent::onClaim(Event& event) {
  const auto entry = itemAs<IntInt>(event.data());
  // Redraws instead of sending when there is no entry or a claim already waits, since the tap has
  // disabled the cell's button.
  if (!entry || claims().isBusy()) return refresh();
  // Both values are copied for the handler, which runs only when the server has answered.
  const int count = entry->iVal1;
  const int itemId = entry->iVal2;
  claims()
      .hold(Global::rpc()->ActivityBackRequestServerRewards(count, itemId), refreshShownWhenEnded())
      .callback(this, [this, count, itemId](int result, const RecordList<ResourceDB>& rewards) {
        if (result != 0) return;
        GetRewardPane::show(Lang::PlayerReturnAllPlayerGetReward(), withoutAbsent(rewards));
        auto& claimed = Global::dataMgr()->player()->ActivityBackServerReward;
        // Holds both values because PlayerReturnAllCell::stateOf compares both, and is added
        // before refreshShown so that the redrawn cell shows as claimed.
        claimed.push_back(makeIntInt(count, itemId));
        refreshShown();
      });
}

}  // namespace pelor::ui::welfare
