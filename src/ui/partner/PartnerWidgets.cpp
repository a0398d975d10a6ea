/*
 * Draws the small parts of the hero window: a progress bar, an icon with a count and the
 * quality-up button, with two helpers for costs and narrow labels. The bar and the icon keep the
 * values they are given and pass them on only once their child pictures exist; building then
 * starts from the kept values, so setters may be called before or after creation. The button's
 * glow is made and removed as the hero's state changes.
 */
#include "ui/partner/PartnerWidgets.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/Role.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/tooltips/ItemResIconToop.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double barInset = 4;
constexpr int topQuality = 15;

// Crystals have no case of their own: they, and any unlisted kind, get the last picture.
std::string iconOf(int kind) {
  switch (kind) {
    case ItemResIconLable::OwnStones:
      return "images/soul";
    case ItemResIconLable::AnyStones:
      return "images/soul_all";
    case ItemResIconLable::Silver:
      return "images/smallicon/1";
    default:
      return "images/smallicon/99";
  }
}

}  // namespace

void keepLabelWithinRims(GameButton& button) {
  // The skin's rounded rim on either side.
  constexpr double rim = 8;
  constexpr int smallest = 12;
  button.setPaddingLeft(rim);
  button.setPaddingRight(rim);
  button.setSmallestLabelSize(smallest);
}

std::string getCountToString(int value) {
  if (value < 1000) return std::to_string(value);
  // Dividing by 1000.0 keeps the fraction, so 1500 is formatted from 1.5 and not from 1.
  return formatNumber(value / 1000.0) + Lang::TenThousand();
}

void ExpBar::onCreate() {
  Sprite::onCreate();
  load_.images({"images/exp_bg", "images/exp"}, {this, &ExpBar::build});
}

void ExpBar::build(const LatestLoad::Textures& backgroundAndBar) {
  // Clears what an earlier build added, so pictures never stack up.
  disposeChildren();
  add<Image>(backgroundAndBar[0]);
  bar_ = add<Image>({.x = barInset, .y = barInset}, backgroundAndBar[1]);
  setPercent(percent_);
}

void ExpBar::setPercent(double percent) {
  percent_ = limitedFraction(percent);
  // The full width is read from the texture, not from the bar, which may already be cut. Otherwise
  // setting 0.5 twice would leave a quarter.
  if (bar_) cutPicture(*bar_, bar_->texture()->width(), percent_);
}

void ExpBar::onDispose() {
  // Keeps `build` from adding pictures to a bar that has gone.
  load_.cancel();
  bar_ = nullptr;
  Sprite::onDispose();
}

ItemResIconLable::ItemResIconLable(int kind, double scale, bool withFrame)
    : type_(kind),
      scale_(scale),
      withFrame_(withFrame),
      isTappable_(kind == OwnStones || kind == AnyStones) {}

void ItemResIconLable::onCreate() {
  SpriteButton::onCreate();
  if (withFrame_)
    addChild({.x = 22, .y = 4, .width = 60, .height = 24}, Common::gameImage("images/number_bg"));
  // The scale is the icon's: the number keeps its size, and starts on the frame.
  icon_ = add<IconLabel>({}, iconOf(type_), lable_, 0);
  icon_->setIconScale(scale_);
  on(Event::Triggered, this, &ItemResIconLable::onTap);
}

void ItemResIconLable::setType(int kind) {
  if (kind == type_) return;
  type_ = kind;
  if (icon_) icon_->setPath(iconOf(kind));
}

void ItemResIconLable::setLable(std::string text) {
  if (text == lable_) return;
  lable_ = std::move(text);
  if (icon_) icon_->setLabel(lable_);
}

void ItemResIconLable::onTap() {
  if (!isTappable_) return;
  // Kinds without a text give nothing to show, so the tip is opened only if one is found.
  if (const auto texts = Enums::SoulStoneInfos(type_))
    Global::windowMgr()->toopTip(make<ItemResIconToop>(texts->name, texts->tip));
}

void ItemResIconLable::onDispose() {
  icon_ = nullptr;
  SpriteButton::onDispose();
}

void EvolutionBtn::onCreate() {
  Sprite::onCreate();
  button_ = add<GameButton>({}, Lang::Evolution());
  button_->setWidth(110);
}

// A missing hero, an empty slot or quality 15 each end the glow; at quality 14 with all slots
// filled it shows.
void EvolutionBtn::setRole(const Ref<Role>& role) {
  const bool glows = role && !role->haveEmptyEquip() && role->quality() < topQuality;
  if (!glows) {
    // The juggler drives the clip separately from the display tree, so the clip has to leave it
    // before being disposed of.
    if (glow_) juggler().remove(glow_);
    return disposeAndReset(glow_);
  }
  // A glow already running is left alone, so redrawing the window does not restart its animation.
  if (glow_) return;
  glow_ = Res::getMovieClip("ui/jinghua", "jinghua");
  glow_->place({.x = 55, .y = 20, .touchable = false});
  addChild(glow_);
  juggler().add(glow_);
}

void EvolutionBtn::onDispose() {
  if (glow_) juggler().remove(glow_);
  glow_ = nullptr;
  button_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::partner
