#include "ui/toolkit/bars/GameProgressBar.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double backgroundMargin = 5;
constexpr double lightOverhang = 6;

}  // namespace

GameProgressBar::GameProgressBar(int type, double width, double height, bool showBackground)
    : SpritePane(width, height), type_(type), margin_(showBackground ? backgroundMargin : 0) {}

GameProgressBar::~GameProgressBar() = default;

void GameProgressBar::onCreate() {
  SpritePane::onCreate();
  if (margin_ > 0) addChild(AssetsPack::getScale9("progress_bg", width(), height()));
  bar_ = addChild(
      {.x = margin_, .y = margin_},
      AssetsPack::getScale9(fmt::format("progress_bar{}", type_), 0, height() - 2 * margin_));
}

void GameProgressBar::setPercent(double fraction) {
  bar_->setWidth(maxBarWidth() * limitedFraction(fraction));
  placeLight();
}

void GameProgressBar::setLight(bool isOn) {
  disposeAndReset(light_);
  if (!isOn) return;
  light_ = addChild({}, AssetsPack::getImage(fmt::format("progress_light{}", type_)));
  light_->setY(bar_->y() + (bar_->height() - light_->height()) / 2);
  placeLight();
}

/// On a fill shorter than itself, the light shrinks together with its overhang.
void GameProgressBar::placeLight() {
  if (!light_) return;
  const double fullWidth = light_->texture()->width();
  const double share = std::min(1.0, bar_->width() / fullWidth);
  light_->setScaleX(share);
  light_->setX(bar_->x() + bar_->width() - (fullWidth - lightOverhang) * share);
}

void GameProgressBar::setText(std::string text, Rgb color) {
  if (!text_)
    text_ = add<GameLabel>({.width = width()}, "", LabelStyle{.align = TextAlign::Center});
  text_->setText(std::move(text));
  text_->setColor(color);
  text_->validate();
  text_->setY((height() - text_->height()) / 2);
}

}  // namespace pelor
