/*
 * Decides which buttons are due, creates them in order and sets them on a grid. build clears the
 * column and starts from buildList, while the late arrivals and onCountdownOver change a single
 * button in place and then call layOut. btns_ and the children of container_ run in parallel, the
 * same index meaning the same button, so an insertion or removal must touch both. buildList does
 * more than list: it attaches listeners for what is not there yet and renews the gold shop's
 * delay.
 */
#include "ui/hall/overlay/HallScrollUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/GoldShopDB.h"
#include "game/records/Player.h"
#include "game/services/Analyze.h"
#include "game/services/Setting.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityTimeCtlButton.h"

namespace pelor::ui::hall {
namespace {

using Ids = WindowIds;

constexpr int blackMarketIcon = 333;

// The fraction is cut off, so 1000.9 counts as 1000 and an end compared with <= lasts until its
// whole second is over.
int nowWhole() {
  return static_cast<int>(std::trunc(Common::nowSeconds()));
}

// True as soon as one row's ID is missing from taken: with 1 and 2 taken out of rows 1, 2 and 3 it
// is true. With no rows it is false.
template <class T>
bool lacksAny(const std::vector<WireInt>& taken, T rows) {
  return std::ranges::any_of(
      rows, [&](const auto& row) { return std::ranges::find(taken, row->ID) == taken.end(); });
}

}  // namespace

bool HallScrollUI::showsGrowthFund() {
  const auto analyze = Global::analyze();
  const std::string channel = analyze ? analyze->channelId : "";
  const int threshold = channel == Analyze::CHANNEL_DE   ? 18
                        : channel == Analyze::CHANNEL_EN ? 5
                                                         : 45;
  // The threshold binds only while sharedIsWorld() is 0. Server 10 then passes on the EN channel,
  // where the limit is 5, and fails on the DE channel, where it is 18.
  if (Setting::serverId < threshold && Setting::sharedIsWorld() == 0) return false;
  const auto player = Global::dataMgr()->player();
  // The button stays due until the player's two progress lists hold the ID of every row in their
  // sheets.
  return lacksAny(player->GrowthFundProgress, SheetGrowthFundRewardData::getDatas()) ||
         lacksAny(player->WelfareProgress, SheetWelfareRewardData::getDatas());
}

void HallScrollUI::onCreate() {
  Sprite::onCreate();
  // build empties this container, so it has to exist before the listeners and the first build.
  container_ = add<Sprite>();
  const auto data = Global::dataMgr();
  data->on(GameEvent::ACTIVITY_UPDATE, this, &HallScrollUI::build);
  data->on(GameEvent::UPDATE_GLODSHOPINFO, this, &HallScrollUI::build);
  // What comes after the column was built takes the place that it has when it comes first, so
  // that the order does not depend on which reply came first.
  data->on(GameEvent::UPDATE_NOTICE, this, &HallScrollUI::build);
  build();
}

void HallScrollUI::build() {
  container_->disposeChildren();
  btns_.clear();
  // buildList returns a vector of its own, so a handler that edits btns_ during addChild does not
  // disturb this loop.
  for (const Entry& entry : buildList()) {
    // A countdown whose time is up leaves as soon as it reaches the stage, so its id goes first.
    btns_.push_back(entry.windowId);
    container_->addChild(makeButton(entry));
  }
  layOut();
}

std::vector<HallScrollUI::Entry> HallScrollUI::buildList() {
  const auto data = Global::dataMgr();
  const int now = nowWhole();
  std::vector<Entry> list;
  std::optional<Entry> blackMarket;
  if (data->blackMarket()) {
    blackMarket = Entry{Ids::WINDOW_MARKET_LAYER, blackMarketIcon};
  } else {
    data->on(GameEvent::BLACKMARKET_STATE, this, &HallScrollUI::onLateBlackMarket);
  }
  // The black market becomes the third button, or the last when there are fewer.
  const auto append = [&](Entry entry) {
    // Without a VIP button, and with sign-in, notice and timed events due, the order becomes
    // sign-in, notice, black market, timed events. The exchange empties blackMarket, so it is
    // placed once; the push before the return serves a list that never reached two.
    list.push_back(entry);
    if (list.size() == 2 && blackMarket) list.push_back(*std::exchange(blackMarket, {}));
  };

  // The icon 0 goes unused, since makeButton leaves this entry to the factory.
  if (vipButtonFactory) append({Ids::WINDOW_VIP_LAYER, 0});
  if (Common::IsActionOpen(Ids::WINDOW_LOGINREWARD_LAYER)) {
    append({Ids::WINDOW_LOGINREWARD_LAYER, 331});
  }
  if (!Setting::noticeTitle.empty()) append({Ids::WIDNOW_NOTICE, 30});
  if (!data->activityList().empty()) append({Ids::WINDOW_WONDERFUL, 911});
  if (data->sevenLoginOpenState() > now) {
    append({Ids::WINDOW_SEVENLOGINREWARD_LAYER, 334});
  } else {
    data->on(GameEvent::UPDATE_SENVENLOGINSTATE, this, &HallScrollUI::onLateSevenLogin);
  }

  // The old delay goes even when no shop is open now, so that the end of an earlier offer does not
  // cause a rebuild.
  disposeAndReset(goldShopDelay_);
  const auto goldShop = data->glodShopInfo;
  if (goldShop && goldShop->StartTime <= now && now <= goldShop->EndTime) {
    // With an EndTime of 1000 and a clock of 990.5 the delay is 10.5 s, so the event comes at
    // 1001, when the check above fails. Since now is the clock cut to whole seconds, the delay is
    // above 0 whenever that check passes.
    append({Ids::WINDOW_GLODSHOP, 904});
    // The column rebuilds on the event. It is due once the whole second of the end has passed,
    // so that the rebuild drops the button rather than scheduling another at once.
    goldShopDelay_ = juggler().delayCall(
        {this, [] { Global::dataMgr()->announce(GameEvent::UPDATE_GLODSHOPINFO); }},
        static_cast<double>(goldShop->EndTime) + 1 - Common::nowSeconds());
  }
  if (showsGrowthFund()) append({Ids::WINDOW_GROWTHFUND, 941});
  if (blackMarket) list.push_back(*blackMarket);
  return list;
}

Ref<DisplayObject> HallScrollUI::makeButton(const Entry& entry) {
  if (entry.windowId == Ids::WINDOW_VIP_LAYER && vipButtonFactory) return vipButtonFactory();
  if (entry.windowId == Ids::WINDOW_MARKET_LAYER) {
    const auto countdown = make<ActivityTimeCtlButton>(entry.windowId, entry.icon);
    // The listener goes on before the button is added, because the countdown can announce its end
    // while it is being added.
    countdown->on(GameEvent::REMOVE_FROM_PARENT, this, &HallScrollUI::onCountdownOver);
    return countdown;
  }
  const auto button = make<ActivityButton>();
  button->init(entry.windowId, entry.icon);
  return button;
}

void HallScrollUI::layOut() {
  int i = 0;
  for (const auto& button : container_->children()) {
    // Three rows to a column: index 4 gives 4 / 3 = 1 and 4 % 3 = 1, so x is 75 and y is 70.
    button->setPosition(i / 3 * 75, i % 3 * 70);
    ++i;
  }
}

void HallScrollUI::onLateBlackMarket() {
  // The event can come without a black market or when its button already stands; neither may add
  // one.
  if (!Global::dataMgr()->blackMarket() ||
      std::ranges::count(btns_, Ids::WINDOW_MARKET_LAYER) != 0) {
    return;
  }
  const auto button = makeButton({Ids::WINDOW_MARKET_LAYER, blackMarketIcon});
  // Keeps the order of buildList: A, B, C becomes A, B, black market, C, and with two buttons or
  // fewer it goes last.
  if (container_->numChildren() >= 3) {
    btns_.insert(btns_.begin() + 2, Ids::WINDOW_MARKET_LAYER);
    container_->addChildAt(button, 2);
  } else {
    btns_.push_back(Ids::WINDOW_MARKET_LAYER);
    container_->addChild(button);
  }
  layOut();
}

void HallScrollUI::onLateSevenLogin() {
  const auto data = Global::dataMgr();
  // Listening ends with the first event, whatever it brings. The next buildList that finds the
  // login closed listens again.
  data->off(GameEvent::UPDATE_SENVENLOGINSTATE, this);
  if (data->sevenLoginOpenState() <= nowWhole() ||
      std::ranges::count(btns_, Ids::WINDOW_SEVENLOGINREWARD_LAYER) != 0) {
    return;
  }
  // A 7-day login that starts while the town is shown goes at the end, moving no other button.
  container_->addChild(makeButton({Ids::WINDOW_SEVENLOGINREWARD_LAYER, 334}));
  btns_.push_back(Ids::WINDOW_SEVENLOGINREWARD_LAYER);
  layOut();
}

void HallScrollUI::onCountdownOver(Event& event) {
  const auto& buttons = container_->children();
  const auto found = std::ranges::find(buttons, event.target(), &Ref<DisplayObject>::get);
  if (found == buttons.end()) return;
  // The index is taken, and a second reference held, before dispose: that may drop the button from
  // the children and leave found dangling.
  const auto index = found - buttons.begin();
  Ref<DisplayObject>(*found)->dispose();
  btns_.erase(btns_.begin() + index);
  layOut();
}

void HallScrollUI::onDispose() {
  goldShopDelay_ = nullptr;
  container_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
