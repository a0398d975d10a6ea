#include "ui/toolkit/icons/PlayerIcon.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

PlayerIcon::PlayerIcon(double iconScale) : iconScale_(iconScale) {}

PlayerIcon::~PlayerIcon() = default;

void PlayerIcon::onCreate() {
  SpriteButton::onCreate();
  head_ = add<PlayerHeadIcon>(iconScale_);
  const auto badge = add<Sprite>({.x = 57 * iconScale_, .y = 38 * iconScale_});
  badge->addChild(Res::getImage("images/level_bg"));
  level_ = badge->add<GameLabel>(
      {.y = 4, .width = 29}, "",
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 12, .align = TextAlign::Center});
}

void PlayerIcon::setPlayerInfo(int sex, int level) {
  head_->setPlayerSex(sex);
  level_->setText(std::to_string(level));
}

}  // namespace pelor
