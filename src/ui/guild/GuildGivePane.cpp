/*
 * Offers three foods in a dialog, asks before each purchase and keeps the day's count and the
 * cake's state on screen. A tap runs through buy, which checks the food and the count and asks,
 * and then send, which checks the currency and calls the server. A successful reply writes the new
 * count to the data manager, whose events drive redrawCount. The cake takes its own path: openCake
 * pops up a confirmation, and redrawCake switches between the closed text and the opener's name
 * with a countdown.
 */
#include "ui/guild/GuildGivePane.h"

#include <algorithm>

#include "engine/base/Markup.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildGiveItemPane.h"
#include "ui/guild/OpenCakeConfirmPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb openerColor = 0x00F6FF;
// 330 - 50 puts the bottom line at y 280, which the description and the countdown share.
constexpr double descriptionY = GuildGivePane::Height - 50;

// A type without a row in the sheet gives an empty name.
std::string currencyName(int type) {
  const auto row = SheetResourceTypeData::findByPK(type);
  return row ? row->Name : std::string();
}

}  // namespace

GuildGivePane::GuildGivePane() : DialogFrame(Width, Height, Lang::Guild_Supply()) {}

GuildGivePane::~GuildGivePane() = default;

// Can go below zero: an allowance of 3 with 5 used gives -2. Callers therefore clamp the result or
// test it with <= 0, not with == 0.
int GuildGivePane::remainingSupply() {
  const auto data = Global::dataMgr();
  const auto row = SheetVipLevelData::findByPK(data->playerVipLevel());
  return (row ? row->SupplyTimes : 0) - data->player()->SupplyTimes;
}

void GuildGivePane::onCreate() {
  DialogFrame::onCreate();
  count_ = add<TitleLabel>({.x = 40, .y = 46}, Lang::Today_Supply_Count());
  // The type is at once the index in foods_, the column's place from left to right and the number
  // sent to the server.
  for (int type = 0; type < 3; ++type) {
    const auto food =
        add<GuildGiveItemPane>({.x = 45 + type * (GuildGiveItemPane::Width + 5.0), .y = 74}, type);
    food->picture()->on(Event::Triggered, this, [this, type] { buy(type); });
    food->priceButton()->on(Event::Triggered, this, [this, type] { buy(type); });
    food->openButton()->on(Event::Triggered, this, &GuildGivePane::openCake);
    foods_[type] = food;
  }
  const auto data = Global::dataMgr();
  data->on(GameEvent::GUILDSURPLLY_TIMES_CHANGEDD, this, &GuildGivePane::redrawCount);
  data->on(GameEvent::GUILDSURPLLY_ENDTIME_CHANGEDD, this, &GuildGivePane::redrawCake);
  // Both need what was made above: redrawCount writes to count_, and redrawCake reads the cake's
  // column from foods_.
  redrawCount();
  redrawCake();
}

void GuildGivePane::redrawCount() {
  // A day's count past a lowered allowance shows as none left.
  count_->setValue(Common::Substitute(Lang::Activity_Times(), std::max(0, remainingSupply())));
}

// Makes the description anew each time, as the closed and the open text differ in width, alignment
// and html.
void GuildGivePane::redrawCake() {
  foods_[GuildGiveItemPane::CakeType]->update();
  if (description_) description_->dispose();
  if (!isCakeOpen()) {
    if (countdown_) countdown_->dispose();
    countdown_ = nullptr;
    description_ =
        add<GameLabel>({.x = 0, .y = descriptionY, .width = Width, .touchable = false},
                       Lang::Magic_Cake(), LabelStyle{.size = 16, .align = TextAlign::Center});
    return;
  }
  // The opener's name is another player's text.
  const std::string opener = Common::setColorToString(
      quoteMarkup(Global::dataMgr()->GuildSupplyOpenName), openerColor, 16);
  // Html is on for the color markup around the name. The box ends at 20 + 335 = 355, clear of the
  // countdown, which starts at 375.
  description_ =
      add<GameLabel>({.x = 20, .y = descriptionY, .width = Width / 2 + 40, .touchable = false},
                     Common::Substitute(Lang::Magic_Cake_Open(), opener),
                     LabelStyle{.size = 16, .align = TextAlign::Right, .html = true});
  // A countdown already running is kept, so a repeated event adds neither a second clock nor a
  // second listener.
  if (countdown_) return;
  countdown_ = add<GameTimeCtl>({.x = Width / 2 + 80, .y = descriptionY}, Lang::Enjoy_Time(),
                                TimeStyle::Digital, TitleLabelStyle{.size = 16});
  countdown_->on(Event::Complete, this, &GuildGivePane::onCountdownEnd);
  countdown_->endTime(Global::dataMgr()->GuildSupplyEndTime);
}

// The reference must be emptied before the redraw, since redrawCake keeps whatever countdown it
// finds there.
void GuildGivePane::onCountdownEnd() {
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  redrawCake();
}

// Takes a type from 0 to 2; at() throws for others. The currency is not checked here but in send,
// after the player has said yes.
void GuildGivePane::buy(int type) {
  const auto& column = foods_.at(type);
  if (!column->isAvailable()) return Global::windowMgr()->showMsg(Lang::Not_Open());
  if (remainingSupply() <= 0) return Global::windowMgr()->showMsg(Lang::Supply_Count_Over());
  const SupplyFood& food = column->food();
  const std::string question = Common::Substitute(
      Lang::Guild_Give_Tip(), food.name,
      Common::amountOfCurrency(food.price, currencyName(food.currency)), food.power);
  // A yes that arrives once the pane is disposed buys nothing.
  Global::windowMgr()->confirmMsg(question, StrongCallback<void(bool)>(this, [this, type](bool ok) {
                                    if (ok && !isDisposed()) send(type);
                                  }));
}

void GuildGivePane::send(int type) {
  // One flight serves all three foods, so a second purchase is dropped while the first is under
  // way, even for another food.
  if (buying_.isBusy()) return;
  // Held by value, since the reply's callback captures it to name the food and its power.
  const SupplyFood food = supplyFood(type);
  if (!Common::checkResource(food.currency, food.price)) return;
  buying_.hold(Global::rpc()->getGuildSupply(type)).callback(this, [food](int result) {
    if (result != 0) return;
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Succ_Gain_Power(), food.name, food.power),
                                 green);
    const auto data = Global::dataMgr();
    data->setGuildSupplyTimes(data->player()->SupplyTimes + 1);
  });
}

void GuildGivePane::openCake() {
  // An opening sent from a confirmation closed since is still on its way.
  if (OpenCakeConfirmPane::isOpening()) return;
  // An open cake needs no question. The announcement makes redrawCake run, which brings in an
  // opening that this pane has not shown yet.
  if (isCakeOpen()) return Global::dataMgr()->announce(GameEvent::GUILDSURPLLY_ENDTIME_CHANGEDD);
  Global::windowMgr()->popUp(make<OpenCakeConfirmPane>(GuildGiveItemPane::CakeType));
}

// The redraws use count_ and foods_ without a test, so they must not run after this.
void GuildGivePane::onDispose() {
  buying_.release();
  countdown_ = nullptr;
  description_ = nullptr;
  count_ = nullptr;
  foods_ = {};
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
