/*
 * Builds the two parts of a tier's entry on the hub: a state line over a button, and a picture
 * heading. Both take their tier in the constructor, create their children in onCreate and let go
 * of the tier in onDispose. The texts are read once, so recharge days that change later do not
 * alter a cell already made.
 */
#include "ui/discountshop/DiscountListButtonCell.h"

#include <string>

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/services/Analyze.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::discountshop {
namespace {

constexpr double buttonY = 35;

// Offsets inside the 500 by 60 heading; a negative y lifts the digits above its top edge.
struct TitlePlaces {
  Point digits;
  Point rate;
};

/// The title's pictures carry the edition's words, so what goes in them stands by the edition.
TitlePlaces titlePlaces() {
  const auto analyze = Global::analyze();
  const std::string edition = analyze ? analyze->channelId : "";
  if (edition == "de") return {{28, -23}, {133, 22}};
  if (edition == "en") return {{230, -23}, {190, 23}};
  // Serves every edition not named above, and also the case where there is no analyze object.
  return {{230, -23}, {410, 23}};
}

}  // namespace

DiscountListButtonCell::DiscountListButtonCell(Ref<DiscountShopInfoDB> tier)
    : SpritePane(Width, 80), tier_(std::move(tier)) {}

DiscountListButtonCell::~DiscountListButtonCell() = default;

void DiscountListButtonCell::onCreate() {
  SpritePane::onCreate();
  const auto shops = Global::discountMgr();
  std::string text;
  Rgb color = AssetsPack::LABEL_WHITE;
  bool enabled = true;
  // Closing is tested before the days, so a closed shop reads as closed even for a tier the player
  // has unlocked, and only this case disables the button.
  if (shops->shopClose()) {
    text = Lang::HaveClose();
    color = AssetsPack::LABEL_RED;
    enabled = false;
  } else if (shops->totalRechargeDays() >= tier_->RechargeDays) {
    text = Lang::HaveOpen();
    color = AssetsPack::LABEL_GREEN;
  } else {
    // Progress towards the tier: 3 days recharged of 7 needed reads "3/7".
    text = std::to_string(shops->totalRechargeDays()) + "/" +
           std::to_string(tier_->RechargeDays.value());
  }
  state_ = add<GameLabel>({.width = Width}, text,
                          LabelStyle{.color = color, .align = TextAlign::Center});
  button_ = add<GameButton>({.y = buttonY, .width = Width}, Lang::DiscountShop5());
  button_->setEnabled(enabled);
  // Copied out so that the handler carries a plain number and does not depend on tier_, which
  // onDispose clears.
  const int rate = tier_->Discount;
  button_->on(Event::Triggered, this, [this, rate] { dispatch(Event::Triggered, rate); });
}

void DiscountListButtonCell::onDispose() {
  tier_ = nullptr;
  state_ = nullptr;
  button_ = nullptr;
  SpritePane::onDispose();
}

DiscountTitle::DiscountTitle(Ref<DiscountShopInfoDB> tier)
    : SpritePane(500, 60), tier_(std::move(tier)) {}

DiscountTitle::~DiscountTitle() = default;

void DiscountTitle::onCreate() {
  SpritePane::onCreate();
  const TitlePlaces places = titlePlaces();
  addChild({.touchable = false}, Common::gameImage("shops/discounttitle"));
  const auto digits = add<ImageNumbers>(
      {.x = places.digits.x, .y = places.digits.y, .width = 90, .touchable = false},
      GlyphSet{.gap = -20, .folder = "shops/num"});
  digits->center();
  digits->setNum(tier_->RechargeDays);
  // The picture is named by the rate in tens, so rate 80 loads "shops/discount/8".
  addChild({.x = places.rate.x, .y = places.rate.y, .touchable = false},
           Common::gameImage("shops/discount/" + std::to_string((tier_->Discount / 10).value())));
}

void DiscountTitle::onDispose() {
  tier_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::discountshop
