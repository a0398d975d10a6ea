/*
 * Builds the window that trades gold or vouchers for silver and carries a purchase from the tap to
 * the counted-up total. A tap enters buyOnce or buyTen, which check the buys left and the means to
 * pay; send then makes the request, and onBought stages its result. The price and yield formulas
 * are static and work from the buys already done, so labels and checks share the same numbers. The
 * shown silver is a running total of its own: it starts at the player's silver and then moves only
 * as countNext works through toCount_.
 */
#include "ui/recharge/AddMoneyLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Random.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/recharge/MoneyTextPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr Rgb amountColor = 0xE5BD7C;
constexpr Rgb bandTint = 0x57381A;
constexpr int highestVip = 15;
// The lowest VIP level at which buyTen goes on to look at buys and payment.
constexpr int tenBuyVip = 6;
// Seconds between two amounts while the silver is counted up.
constexpr double countGap = 0.05;

/// The names that the gain text picks from.
constexpr std::array SilverCoins = {&Lang::SilverCoins_Name1, &Lang::SilverCoins_Name2,
                                    &Lang::SilverCoins_Name3, &Lang::SilverCoins_Name4,
                                    &Lang::SilverCoins_Name5};

int vipLevel() {
  return Global::dataMgr()->playerVipLevel();
}

// Not clamped: the result is negative when more buys are done than the level allows. Callers
// compare it with a minimum or clamp it for display.
int buysLeft() {
  return wrappingSubtract(AddMoneyLayer::allowance(vipLevel()),
                          Global::dataMgr()->player()->BoughtMoneyTime);
}

}  // namespace

// The price rises by 2 gold a buy and stays at 20 from the tenth buy on: 2 with none done, 10 with
// four done, 20 with nine or more done.
int AddMoneyLayer::priceOf(int done) {
  return done < 10 ? wrappingMultiply(wrappingAdd(done, 1), 2) : 20;
}

// Adds up ten single prices, so a run that crosses into the flat part is still priced buy by buy:
// 110 from 0 done, 80 + 100 = 180 from 5 done, and 200 from 9 or more done.
int AddMoneyLayer::tenBuyPrice(int done) {
  int sum = 0;
  for (int n = 0; n < 10; ++n) sum = wrappingAdd(sum, priceOf(wrappingAdd(done, n)));
  return sum;
}

// Each buy done adds 2% of the base and each full five another 5%, up to four times the base. Base
// 1000 with 7 done gives 1000 + 140 + 50 = 1190; the cap is reached at 100 done. The sum is made
// in doubles, so it can't overflow an int before the cap applies.
int AddMoneyLayer::expectedSilver(int base, int done) {
  const double b = base;
  const double silver = b + b * done * 0.02 + b * std::floor(done / 5.0) * 0.05;
  return toInt32(std::min(silver, 4 * b));
}

// A level without a row in the sheet allows 0 buys.
int AddMoneyLayer::allowance(int level) {
  const auto row = SheetVipLevelData::findByPK(level);
  return row ? row->BuyMoneyTime : 0;
}

void AddMoneyLayer::initialize() {
  const auto player = Global::dataMgr()->player();
  addChild({.y = 10, .width = Width, .height = Height - 10},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>({.y = 18, .width = Width}, Lang::Fishing(),
                 LabelStyle{.color = AssetsPack::TITLE, .size = 20, .align = TextAlign::Center});

  // The starting point of the count-up; later amounts are added to this number, not read from the
  // player again.
  silverShown_ = player->Money.value();
  silver_ = add<ResIconLabel>({.x = 24, .y = 52}, ResourceAmount{.type = Enums::eResourceType_Money,
                                                                 .count = silverShown_,
                                                                 .color = amountColor});
  const auto gold = add<ResIconLabel>(
      {.x = 170, .y = 52}, ResourceAmount{.type = Enums::eResourceType_Gold, .color = amountColor});
  // The gold label gets an event handler of its own. The silver label gets none, because its
  // number must wait for the count-up.
  gold->addEventHandler();
  add<GameLabel>({.x = 330, .y = 54}, Lang::Remain_Fishing_Count(), LabelStyle{.size = 18});
  remaining_ = add<GameLabel>({.x = 500, .y = 54, .width = 90}, "",
                              LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Right});

  // The two strips close the panel without a gap: 86 + 3 = 89, where the panel begins, and 89 +
  // 160 = 249, where the lower strip begins.
  const auto band = [this](double y, double height) {
    addChild({.x = 20, .y = y, .width = Width - 40, .height = height},
             Res::getImage("images/hook_bg"))
        ->setColor(bandTint);
  };
  band(86, 3);
  addChild({.x = 20, .y = 89, .width = Width - 40, .height = 160},
           Res::getScale9Image("ui/ui", "arena_rank_bg"));
  addChild({.x = (Width - 400) / 2, .y = 92, .width = 400, .height = 154},
           Res::getImage("bg/fishing"));
  band(249, 3);

  expected_ = add<GameLabel>(
      {.y = 262, .width = Width}, "",
      LabelStyle{
          .color = AssetsPack::LABEL_YELLOW, .size = 18, .align = TextAlign::Center, .html = true});

  // Places the two 138-wide buttons at 140 and 342, which leaves a margin of 140 on either side
  // and 64 between them.
  const double left = Width / 2 - 170;
  const double right = Width / 2 + 32;
  onePrice_ = add<ResIconLabel>({.x = left + 30, .y = 294, .scale = 0.8},
                                ResourceAmount{.type = Enums::eResourceType_Gold});
  tenPrice_ = add<ResIconLabel>({.x = right + 30, .y = 294, .scale = 0.8},
                                ResourceAmount{.type = Enums::eResourceType_Gold});
  onePrice_->setCompareWithTotal(true);
  tenPrice_->setCompareWithTotal(true);
  one_ = add<GameButton>({.x = left, .y = 324, .width = 138, .height = 48},
                         Common::Substitute(Lang::Fishing_Count(), 1), GameButton::GLODSKIN);
  ten_ = add<GameButton>({.x = right, .y = 324, .width = 138, .height = 48},
                         Common::Substitute(Lang::Fishing_Count(), 10), GameButton::GLODSKIN);
  one_->on(Event::Triggered, this, &AddMoneyLayer::buyOnce);
  ten_->on(Event::Triggered, this, &AddMoneyLayer::buyTen);

  const auto close = add<GameImageButton>({.x = Width - 46, .y = 4});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &AddMoneyLayer::onClose);
  // The frame gives this kind of window none of its own.
  setWindowClose(close);

  // The labels were created without their values, so both updates run once here. Afterwards the
  // event refreshes only the prices; the other two lines are redrawn by onBought.
  updatePrices();
  updateLines();
  Global::dataMgr()->on(GameEvent::DATA_BOUGHT_MONEY_TIMES, this, &AddMoneyLayer::updatePrices);
}

void AddMoneyLayer::updatePrices() {
  const int done = Global::dataMgr()->player()->BoughtMoneyTime;
  onePrice_->setCount(priceOf(done));
  tenPrice_->setCount(tenBuyPrice(done));
}

void AddMoneyLayer::updateLines() {
  const auto player = Global::dataMgr()->player();
  // A limited VIP level that has ended can leave more buys done than allowed.
  remaining_->setText(std::to_string(std::max(0, buysLeft())) + "/" +
                      std::to_string(allowance(vipLevel())));
  const auto level = SheetRoleLevelData::findByPK(player->Level);
  // Without a row for the player's level the base is 0, and so is the expected silver.
  const int silver = expectedSilver(level ? level->BuyMoney : 0, player->BoughtMoneyTime);
  expected_->setText(Common::Substitute(
      Lang::Fishing_Gain_Money(), Common::setColorToString(std::to_string(silver), kWhite, 18)));
}

// Checks run in order: buys left, then a voucher, then gold. A voucher skips the gold check, and
// the request is the same for both.
void AddMoneyLayer::buyOnce() {
  if (buysLeft() < 1) return offerHigherVip();
  if (Global::bagMgr()->getItemCountById(AddMoneyId) > 0) return send(0);
  const int price = priceOf(Global::dataMgr()->player()->BoughtMoneyTime);
  if (Common::isEnoughGlod(price)) send(0);
}

// The VIP level is checked first, so a player below it is told about the level even when too few
// buys are left.
void AddMoneyLayer::buyTen() {
  if (vipLevel() < tenBuyVip) {
    Common::isEnoughVip(tenBuyVip, Common::Substitute(Lang::Upgrade_Vip_Fishing(), tenBuyVip));
    return;
  }
  const int left = buysLeft();
  if (left < 10) {
    // With 1 to 9 buys left the player can still buy singly, so a message is enough; a higher VIP
    // level is offered only when none are left.
    if (left > 0) {
      return Global::windowMgr()->showMsg(Common::Substitute(Lang::Fishing_Count_Not_Enough(), 10));
    }
    return offerHigherVip();
  }
  // Vouchers count only as a full set of ten: with nine of them the gold check still asks for the
  // whole price of ten.
  if (Global::bagMgr()->getItemCountById(AddMoneyId) >= 10) return send(1);
  const int price = tenBuyPrice(Global::dataMgr()->player()->BoughtMoneyTime);
  if (Common::isEnoughGlod(price)) send(1);
}

// Finds the lowest level from the player's own upwards that allows more buys than now. If levels
// 3, 4 and 5 allow 5, 5 and 8, a player at 3 is offered level 5. When no level allows more, a
// message says that buying is over.
void AddMoneyLayer::offerHigherVip() {
  const int own = vipLevel();
  const int allowed = allowance(own);
  // Levels begin at 0: from any level the server names, the walk is at most the table's.
  for (int v = std::max(own, 0); v <= highestVip; ++v) {
    if (allowance(v) <= allowed) continue;
    Common::isEnoughVip(v, Common::Substitute(Lang::Upgrade_Vip_Fishing1(), v, allowance(v)));
    return;
  }
  Global::windowMgr()->showMsg(Lang::Fishing_Over());
}

// Takes 0 for a single buy and 1 for ten. While a request is pending a further call does nothing,
// and the buttons stay disabled until the buy fails or the result clip ends.
void AddMoneyLayer::send(int way) {
  if (buying_.isBusy()) return;
  setButtonsEnabled(false);
  buying_.hold(Global::rpc()->BuyMoney(way))
      .callback(this, &AddMoneyLayer::onBought)
      .exception(this, [this] { setButtonsEnabled(true); });
}

void AddMoneyLayer::onBought(int result, const std::vector<WireInt>& amounts) {
  if (isDisposed()) return;
  // A refused buy plays no clip, so the buttons must be enabled again here.
  if (result != 0) return setButtonsEnabled(true);
  toCount_ = amounts;
  const int sum = std::accumulate(amounts.begin(), amounts.end(), WireInt()).value();
  const auto gain =
      make<MoneyTextPane>(SilverCoins.at(Common::rand_int(SilverCoins.size()))(), sum);
  addChild(
      {.x = (Width - MoneyTextPane::Width) / 2, .y = (Height - MoneyTextPane::Height) / 2 + 30},
      gain);
  gain->play();

  // The number of amounts, not the button pressed, decides which sound, clip and delay are used.
  const bool many = amounts.size() > 1;
  Res::playSound(many ? "sound/ui/fish10" : "sound/ui/fish1");
  const auto clip = playOnce("ui/fish", many ? "ten_fish" : "one_fish",
                             {this, [this] { setButtonsEnabled(true); }});
  addChild({.x = Width / 2, .y = 170}, clip);
  // Drops a count still waiting from an earlier buy, so that a single timer works through
  // toCount_.
  disposeAndReset(counting_);
  counting_ = juggler().delayCall({this, &AddMoneyLayer::countNext}, many ? 1.2 : 1.3);
  updateLines();
}

// Adds the first amount to the shown silver and sets a timer for the next while any remain. From
// 1000, the amounts 300 and 500 show 1300 and then, 0.05 seconds later, 1800.
void AddMoneyLayer::countNext() {
  if (toCount_.empty()) return;
  silverShown_ += toCount_.front().value();
  toCount_.erase(toCount_.begin());
  silver_->setCount(silverShown_);
  if (!toCount_.empty())
    counting_ = juggler().delayCall({this, &AddMoneyLayer::countNext}, countGap);
}

// The buttons are null before initialize creates them and after onDispose, hence the checks.
void AddMoneyLayer::setButtonsEnabled(bool enabled) {
  if (one_) one_->setEnabled(enabled);
  if (ten_) ten_->setEnabled(enabled);
}

// The window can stand as the current window or as a popup, and each is taken away by a different
// route.
void AddMoneyLayer::onClose() {
  const auto windows = Global::windowMgr();
  if (windows->currentAction == WindowIds::HALLWINDOW_ADDMONEY_LAYER) return close();
  windows->removePopUp(Ref<DisplayObject>(this), true);
}

void AddMoneyLayer::onDispose() {
  // The timer goes first, since countNext writes to silver_, which is cleared below.
  disposeAndReset(counting_);
  buying_.release();
  toCount_.clear();
  silver_ = nullptr;
  one_ = nullptr;
  ten_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::recharge
