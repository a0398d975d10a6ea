/*
 * Shows one black market offer as an animated button above a titled band, with either its price or
 * a note that it is bought. `init` chooses between the two once, when it builds the cell, while a
 * tap asks the model again. `init` reads `pack_`, so the pack must be set before it.
 */
#include "ui/market/BalckMarketCell.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/MarketPrice.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::market {
namespace {

constexpr Rgb bandColor = 0xA90000;
constexpr double bandY = 400;
constexpr double bandHeight = 36;
constexpr double priceY = 363;

}  // namespace

void BalckMarketCell::init(int type) {
  model_ = make<BackMarketDate>(type);
  button_ = add<SpriteButton>({.width = Width, .height = bandY});
  clip_ = pack_->createAnimation("small_type" + std::to_string(type));
  // A pack without this animation leaves `clip_` empty; the button has its own size and still
  // takes taps.
  if (clip_) {
    button_->addChild({.x = -80, .y = -40}, clip_);
    juggler().add(clip_);
  }
  button_->on(Event::Triggered, this, &BalckMarketCell::onTap);
  const auto band =
      add<DrawThreeLine>({.y = bandY, .touchable = false}, Width, bandHeight, bandColor);
  if (const auto title = pack_->tryCreateImage("text_type" + std::to_string(type))) {
    title->setScale(0.7);
    band->addChild({.x = (Width - title->width()) / 2, .y = (bandHeight - title->height()) / 2},
                   title);
  }
  if (model_->isBought()) {
    add<GameLabel>({.y = priceY, .width = Width, .touchable = false}, Lang::HaveBuy(),
                   LabelStyle{.color = AssetsPack::LABEL_RED, .align = TextAlign::Center});
    // A bought offer gets no price, so `price_` stays empty.
    return;
  }
  const auto cost = add<GameLabel>({.x = 30, .y = priceY, .touchable = false}, Lang::ChangeCost(),
                                   LabelStyle{.color = AssetsPack::LABEL_GREEN});
  // The label must be laid out before its width is read. With a width of 60, the price starts at
  // 30 + 60 + 4 = 94.
  cost->validate();
  price_ = addMarketPrice(*this, 30 + cost->width() + 4, priceY - 8, *model_);
}

void BalckMarketCell::onTap() {
  // A bought offer keeps its button, so the tap is answered with a message and never reaches
  // `chosen_`.
  if (model_->isBought()) return Global::windowMgr()->showMsg(Lang::CanNotBuy());
  if (chosen_) chosen_(model_);
}

void BalckMarketCell::onDispose() {
  // The clip is disposed of before the pack that it was made from is let go.
  disposeAndReset(clip_);
  chosen_ = nullptr;
  pack_ = nullptr;
  model_ = nullptr;
  button_ = nullptr;
  price_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::market
