#include "ui/toolkit/bars/GameProgressBarMask.h"

#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

GameProgressBarMask::GameProgressBarMask(bool isShowLable) : isShowLable_(isShowLable) {}

GameProgressBarMask::~GameProgressBarMask() = default;

void GameProgressBarMask::setSkin(const std::string& background, const std::string& bar) {
  load_.images({background, bar}, {this, &GameProgressBarMask::build});
}

void GameProgressBarMask::setPercent(double fraction) {
  percent_ = limitedFraction(fraction);
  if (barImg_) cutPicture(*barImg_, barImg_->texture()->width(), percent_);
}

void GameProgressBarMask::setLable(std::string text) {
  lable_ = std::move(text);
  if (msgLable_) msgLable_->setText(lable_);
}

void GameProgressBarMask::build(const LatestLoad::Textures& backgroundAndBar) {
  disposeChildren();
  const auto background = add<Image>(backgroundAndBar[0]);
  barImg_ = add<Image>(backgroundAndBar[1]);
  barImg_->setPosition((background->width() - barImg_->width()) / 2,
                       (background->height() - barImg_->height()) / 2);
  if (isShowLable_) {
    msgLable_ = add<GameLabel>({.x = barImg_->x(), .width = barImg_->width()}, lable_,
                               LabelStyle{.color = AssetsPack::LABEL_WHITE,
                                          .filter = FilterType::Shadow,
                                          .align = TextAlign::Center});
  }
  setPercent(percent_);
}

void GameProgressBarMask::onDispose() {
  load_.cancel();
  Sprite::onDispose();
}

}  // namespace pelor
