/*
 * Draws one tappable row, a partner's name over a tinted band.
 */
#include "ui/chat/TriggeredLable.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::chat {
namespace {

constexpr Rgb bandTint = 0x4A2811;

}  // namespace

void TriggeredLable::onCreate() {
  SpriteButton::onCreate();
  const auto band = addChild({.width = rowWidth, .height = rowHeight, .touchable = false},
                             Res::getImage("images/shadow"));
  band->setColor(bandTint);
  // The partner must not be null, as its name is read right here.
  add<GameLabel>(
      {.y = 6, .width = rowWidth, .touchable = false}, partner_->Name,
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  // Band and label take no touches, so the button itself must cover the whole row.
  setSize(rowWidth, rowHeight);
  setSolid(true);
}

void TriggeredLable::onDispose() {
  partner_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::chat
