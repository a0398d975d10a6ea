/*
 * Shows what a bet on a guild costs and may win, and sends the bet. The stake is worked out once
 * in onCreate, and message, price label and button all rest on it. refresh runs at the end of
 * onCreate and again on each bet event: it closes the pane when a bet stands and otherwise sets
 * the button by whether there is a stake.
 */
#include "ui/guild/zmg/BetPane.h"

#include <algorithm>
#include <climits>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/ZMGGuildInfo.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

// The race gives its price in units of this size: a price of 5 makes a stake of 50,000.
constexpr std::int64_t stakeUnit = 10'000;
constexpr Rgb amountColor = 0xFFDE00;
constexpr Rgb nameColor = 0xFF0000;

/// An amount and the name of its currency, or the bare amount for a currency that the sheet lacks.
std::string amountOf(std::int64_t amount, int type) {
  const auto currency = ResourceDB::create(type);
  return Common::amountOfCurrency(amount, currency->sheet() ? currency->name() : "");
}

}  // namespace

BetPane::BetPane(Ref<ZMGNodeDate> zmgInfo)
    : DialogFrame(Width, Height, Lang::ZMG_Bet()), zmgInfo_(std::move(zmgInfo)) {}

BetPane::~BetPane() = default;

void BetPane::onCreate() {
  DialogFrame::onCreate();
  const auto race = Global::zmgMgr();
  if (const auto price = race->batPrice()) stake_ = *price * stakeUnit;
  const auto win = race->betGetReward();
  addChild({.x = 20, .y = 44, .width = Width - 40, .height = 150, .touchable = false},
           Res::getImage("zmg/bet_bg"));
  const std::string name = zmgInfo_ && zmgInfo_->guildInfo ? zmgInfo_->guildInfo->Name : "";
  // The text takes three values in this order: stake, guild name, win. A missing one is passed as
  // an empty string so that the others keep their places.
  const std::string text = Common::Substitute(
      Lang::ZMGBatMsg(),
      std::vector<std::string>{
          stake_ ? Common::setColorToString(amountOf(*stake_, Enums::eResourceType_Money),
                                            amountColor, 16)
                 : "",
          Common::setColorToString(quoteMarkup(name), nameColor, 16),
          win ? Common::setColorToString(amountOf(*win, Enums::eResourceType_guildMoney),
                                         amountColor, 16)
              : ""});
  message_ = add<GameLabel>({.x = 30, .y = 56, .width = Width - 60, .touchable = false}, text,
                            LabelStyle{.color = kWhite, .size = 16, .html = true, .wrap = true});
  if (stake_) {
    price_ = add<ResIconLabel>(
        {.x = 140, .y = 160}, ResourceAmount{.type = Enums::eResourceType_Money, .count = *stake_});
  }
  bet_ = add<GameButton>({.x = Width / 2 - 60, .y = 206, .width = 120}, Lang::ZMG_Bet(),
                         GameButton::GLODSKIN);
  bet_->on(Event::Triggered, this, &BetPane::onBet);
  race->on(GameEvent::BET_ZMGGUILDID, this, &BetPane::refresh);
  // This comes last because refresh uses bet_, which must exist by then.
  refresh();
}

void BetPane::refresh() {
  const auto bet = Global::zmgMgr()->bitGuildID();
  if (bet && !bet->isEmpty()) {
    // Built while a bet stands, the pane goes once it has been shown.
    juggler().delayCall({this, &BetPane::leave}, 0);
    return;
  }
  // Without a stake to show there is nothing to bet.
  bet_->setEnabled(stake_.has_value());
}

void BetPane::leave() {
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void BetPane::onBet() {
  const auto race = Global::zmgMgr();
  // Asked again at the tap, since the betting can end while the pane is open.
  if (race->isOverBet()) return Global::windowMgr()->showMsg(Lang::ZMGBet_Over());
  if (!stake_ || !zmgInfo_ || !zmgInfo_->guildInfo) return;
  // A stake beyond what a purse can hold is never affordable.
  const int need = static_cast<int>(std::min<std::int64_t>(*stake_, INT_MAX));
  // After such a cut need is below the stake, so the second test refuses the bet even if the
  // player could pay the reduced amount.
  if (!Common::isEnoughMoney(need) || need < *stake_) return;
  // Disabled before the request goes out, so that a second tap cannot send another bet while the
  // first is under way.
  bet_->setEnabled(false);
  race->ZMGBet(zmgInfo_->guildInfo->GuildId);
}

void BetPane::onDispose() {
  message_ = nullptr;
  price_ = nullptr;
  bet_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
