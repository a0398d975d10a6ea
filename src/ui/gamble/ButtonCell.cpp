/*
 * Builds the button of one gamble option and keeps its price, message and free clip in step with
 * that option. onCreate lays out the parts and calls refresh, which then decides by itself whether
 * to run again on each frame. Taps pass from the inner button through onTap to whoever listens on
 * the cell, with the option as the event's data.
 */
#include "ui/gamble/ButtonCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Lang.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/PriceTag.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::gamble {
namespace {

constexpr double buttonY = 30;
constexpr double buttonHeight = 44;
constexpr double messageY = buttonY + buttonHeight + 6;

}  // namespace

std::vector<Ref<ButtonCell>> ButtonCell::addRow(Sprite& parent,
                                                const std::vector<Ref<GamebleInfo>>& options,
                                                double left, double width, double y) {
  // Two options take 2 * 150 + 40 = 340, so in a width of 440 from left 330 they start at x 380
  // and 570. The max keeps the unsigned size from wrapping below zero when there are no options.
  const double rowWidth =
      static_cast<double>(options.size()) * Width +
      static_cast<double>(std::max<std::size_t>(options.size(), 1) - 1) * RowGap;
  double x = left + (width - rowWidth) / 2;
  std::vector<Ref<ButtonCell>> cells;
  for (const auto& option : options) {
    cells.push_back(parent.add<ButtonCell>({.x = x, .y = y}, option));
    x += Width + RowGap;
  }
  return cells;
}

void ButtonCell::onCreate() {
  Sprite::onCreate();
  price_ = add<PriceTag>({.x = Width / 2}, Lang::Free());
  button_ = add<GameButton>({.y = buttonY, .width = Width, .height = buttonHeight},
                            option_->buttonLable(), GameButton::GLODSKIN);
  button_->on(Event::Triggered, this, &ButtonCell::onTap);
  message_ =
      add<GameLabel>({.y = messageY, .width = Width}, "",
                     LabelStyle{.color = AssetsPack::LABEL_GREEN, .align = TextAlign::Center});
  // These two are the first options GamebleDate creates for types 1 and 2.
  if (option_->type() == 1 && option_->arg() == 0) offerToGuide(Ref<DisplayObject>(button_), {7});
  if (option_->type() == 2 && option_->arg() == 2) offerToGuide(Ref<DisplayObject>(button_), {10});
  refresh();
}

void ButtonCell::setIsEnabled(bool enabled) {
  button_->setEnabled(enabled);
}

void ButtonCell::onTap() {
  dispatch(Event::Triggered, option_);
}

void ButtonCell::refresh() {
  const bool isFree = option_->isFree();
  price_->show(isFree, option_->eResourceType(), option_->price());
  message_->setText(option_->msgLale());
  // Refresh may run on every frame, so the clip is created just once.
  if (isFree && !freeClip_) {
    freeClip_ = addChild({.x = Width / 2, .y = buttonY + buttonHeight / 2, .touchable = false},
                         Res::getMovieClip("ui/gameblefree", "gameblefree"));
    juggler().add(freeClip_);
  }
  const bool follows =
      isFree || option_->cdTime() > 0 || PriceTag::mayChange(option_->eResourceType());
  // The listener is changed only when the answer changes; otherwise each frame would register
  // refresh again.
  if (follows == isRefreshing_) return;
  isRefreshing_ = follows;
  if (follows) {
    on(Event::EnterFrame, this, &ButtonCell::refresh);
  } else {
    off(Event::EnterFrame, this);
  }
}

void ButtonCell::onDispose() {
  // Comes first, as refresh reads option_ and the parts that are cleared below.
  off(Event::EnterFrame, this);
  freeClip_ = nullptr;
  option_ = nullptr;
  price_ = nullptr;
  button_ = nullptr;
  message_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::gamble
