/*
 * Builds the returning player's page once from the event and from then on changes it only by
 * redrawing the cells. A click in the list reaches `onClaim`, which sends a request that names no
 * day. A successful reply raises the player's count of days taken and clears the due flag, and the
 * redraw lets each cell derive its state from those two values.
 */
#include "ui/welfare/PlayerSelfContent.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/welfare/PlayerSelfCell.h"
#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {
namespace {

constexpr Rgb plateTint = 0x57381A;
constexpr Rgb countdownColor = 0xFFDE00;
constexpr double listY = 155;
constexpr double listHeight = 225;
constexpr double describeWidth = 660;

}  // namespace

PlayerSelfContent::PlayerSelfContent(const Ref<TwoTabFace>& face) : WelfarePage(face) {}

PlayerSelfContent::~PlayerSelfContent() = default;

void PlayerSelfContent::onCreate() {
  WelfarePage::onCreate();
  addBand();
  const auto plate = addChild({.y = 60, .width = Width, .height = 80, .touchable = false},
                              Res::getImage("images/hook_bg"));
  plate->setColor(plateTint);

  const auto event = Global::dataMgr()->playerReturnInfo();
  countdown_ = add<GameTimeCtlSelf>({.x = besideTabs(288), .y = 15}, TimeStyle::Digital, kWhite);
  countdown_->setColor(countdownColor);
  countdown_->setFontSize(16);
  countdown_->setTextModle(Lang::PlayerReturnLastTime());
  countdown_->on(Event::Complete, this, [this] { countdown_->stop(); });
  describe_ =
      add<GameLabel>({.x = (Width - describeWidth) / 2, .y = 75, .width = describeWidth}, "",
                     LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                .size = 18,
                                .align = TextAlign::Center,
                                .html = true,
                                .wrap = true});
  addList<PlayerSelfCell>(listY, listHeight);
  list()->on(GameEvent::Click, this, &PlayerSelfContent::onClaim);
  // The labels and the list are built by now, so without an event the page stays empty but whole.
  if (!event) return;

  countdown_->endTime(event->EndTime);
  describe_->setText(Lang::replaceString(event->Describe));
  std::vector<DayReward> days;
  for (const auto& itemId : event->DayReward) {
    // The size is read before the push, so the first item gets index 0 and the second index 1.
    days.push_back({.index = static_cast<int>(days.size()), .itemId = itemId});
  }
  list()->dataProvider().assign(toValues(days));
}

void PlayerSelfContent::onClaim() {
  const auto data = Global::dataMgr();
  // A refused click still redraws, as the cell may have been drawn from older values.
  if (!data->playerReturnState || !data->playerReturnisSatisfy() || claims().isBusy()) {
    return refresh();
  }
  claims()
      .hold(Global::rpc()->ActivityBackRequestDayRewards(), refreshShownWhenEnded())
      .callback(this, [this](int result, const RecordList<ResourceDB>& rewards) {
        // A failed claim leaves the count and the flag alone, so the day stays claimable.
        if (result != 0) return;
        GetRewardPane::show(Lang::PlayerReturnSelfGetReward(), withoutAbsent(rewards));
        const auto data = Global::dataMgr();
        auto& taken = data->player()->ActivityBackGetDayRewardDays;
        taken = taken + 1;
        // With the count gone from 2 to 3, index 3 now equals it and would turn claimable at once
        // if the flag stayed set.
        data->playerReturnState = false;
        refreshShown();
      });
}

}  // namespace pelor::ui::welfare
