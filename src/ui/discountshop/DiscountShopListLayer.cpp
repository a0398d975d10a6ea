/*
 * Builds the hub window in one pass: backdrop, band, a title and a button for each tier, the strip
 * of days, the recharge button and the countdown. Positions below the backdrop hang on artTop(),
 * which centres the layout on the window's height. A tapped tier sends its rate through
 * openTier(), which opens the tier's page with a way back to here. The day strip comes after the
 * tiers and fetches the event anew, so the order of the two steps matters.
 */
#include "ui/discountshop/DiscountShopListLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/ReturnChain.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "ui/discountshop/DiscountListButtonCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::discountshop {
namespace {

// A double, so that the division in stripDays() keeps its fraction for the rounding up.
constexpr double secondsPerDay = 86400;
constexpr int daysPerRow = 7;
constexpr double bandY = 25;

}  // namespace

DiscountShopListLayer::DiscountShopListLayer() : GameWindows(800, Enums::fullHeight) {}

DiscountShopListLayer::~DiscountShopListLayer() = default;

// The end time becomes a double before the subtraction, so the difference cannot overflow an int.
// A span of 86401 seconds is a little over one day and gives 2; an end before the start gives 0.
// The clamp comes before the cast, which keeps the value within what an int can hold.
int DiscountShopListLayer::stripDays(int startTime, int endTime) {
  const double days = std::ceil((static_cast<double>(endTime) - startTime) / secondsPerDay);
  return static_cast<int>(std::clamp(days, 0.0, static_cast<double>(mostDays)));
}

// A window 640 high gives 95. One lower than 450 gives a negative value, 400 giving -25, and the
// art then begins above the window's top edge.
double DiscountShopListLayer::artTop() const {
  return (height() - 450) / 2;
}

// A low window's negative offset becomes 0 here, so the close button is never moved up by it.
int DiscountShopListLayer::off() const {
  return static_cast<int>(std::max(0.0, artTop()));
}

void DiscountShopListLayer::initialize() {
  const auto shops = Global::discountMgr();
  const auto event = shops->info();
  const double top = artTop();
  addChild({.y = (height() - 605) / 2, .touchable = false}, Common::gameImage("shops/discount_bg"));
  add<LaceBg>({.x = -50, .y = bandY + top, .touchable = false}, 850, 45);
  addChild({.x = 50, .y = bandY + top - 13, .touchable = false},
           Common::gameImage("shops/discount_text"));

  const auto& tiers = event->ShopInfo;
  // A lone tier has its button moved from x 260 to 370; with two tiers the buttons stand at 260
  // and 510.
  const double shift = tiers.size() == 1 ? 110 : 0;
  // Counts the tiers placed, not the entries read, so a null entry leaves no gap. Titles step 50
  // right and 65 down: the second stands at 290, 150 + top.
  int place = 0;
  for (const auto& tier : tiers) {
    if (!tier) continue;
    add<DiscountTitle>({.x = 240.0 + 50 * place, .y = 85.0 + 65 * place + top, .touchable = false},
                       tier);
    const auto cell =
        add<DiscountListButtonCell>({.x = 260.0 + 250 * place + shift, .y = 215 + top}, tier);
    // The cell's event must carry the tier's rate as an int, since it is handed straight on to the
    // tier's page.
    cell->on(Event::Triggered, this, [this](Event& tapped) { openTier(tapped.data().as<int>()); });
    tiers_.push_back(cell);
    ++place;
  }
  addDays(top);

  recharge_ =
      add<GameButton>({.x = 653, .y = 355 + top, .width = 120}, Lang::Activity_GotoCharge());
  recharge_->on(Event::Triggered, this,
                [] { Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER); });

  countdown_ = add<GameTimeCtlSelf>({.x = 220, .y = bandY + top + 10, .touchable = false},
                                    TimeStyle::Digital, AssetsPack::LABEL_YELLOW);
  countdown_->setColor(AssetsPack::LABEL_GREEN);
  countdown_->setTextModle(Lang::ActivityEndTime());
  // Set before the clock is given its end time, so the listener is in place by the time the
  // countdown runs.
  countdown_->on(Event::Complete, this, [this] { countdown_->setText(Lang::ActivityEnd()); });
  // A closed shop gets the closing text at once, and its countdown is never given an end time.
  if (shops->shopClose()) {
    countdown_->setText(Lang::ActivityEnd());
  } else {
    countdown_->endTime(event->EndTime);
  }
}

void DiscountShopListLayer::addDays(double top) {
  const auto shops = Global::discountMgr();
  // Read after the tiers, whose states may have found the event over.
  const auto event = shops->info();
  daysShown_ = stripDays(event->StartTime, event->EndTime);
  int recharged = 0;
  // Days count from 0 but their pictures from 1. Day 8 falls in column 1 of row 1, at x 300 and y
  // 354 + top, and shows picture 9.
  for (int day = 0; day < daysShown_; ++day) {
    const bool paid = shops->getstateByDay(day) == 1;
    if (paid) ++recharged;
    // One format, not a chain of +: on such a chain g++ 12 at -O2 reports the moved temporary as
    // written past its end (-Warray-bounds), which it is not.
    const std::string path = fmt::format("shops/chargeday/{}{}", paid ? "d" : "h", day + 1);
    addChild({.x = 245.0 + (day % daysPerRow) * 55,
              .y = 298.0 + (day / daysPerRow) * 56 + top,
              .touchable = false},
             Common::gameImage(path));
  }
  // The total counts the recharged days of the strip alone, so it cannot exceed `daysShown_`.
  total_ = add<GameLabel>({.x = 625, .y = 325 + top, .width = 176, .touchable = false},
                          Common::Substitute(Lang::TotalRechargeDay(), recharged),
                          LabelStyle{.color = AssetsPack::LABEL_GREEN, .align = TextAlign::Center});
}

void DiscountShopListLayer::openTier(int rate) {
  // The tier leads back to the hub, and the hub on the way that it came, as from the events list.
  ReturnChain back{{WindowIds::WINDOW_SHOP_DISCOUNTLIST}};
  back.insert(back.end(), lastAction().begin(), lastAction().end());
  Global::windowMgr()->open(WindowIds::WINDOW_SHOP_DISCOUNT, rate, std::move(back));
}

void DiscountShopListLayer::onDispose() {
  tiers_.clear();
  total_ = nullptr;
  countdown_ = nullptr;
  recharge_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::discountshop
