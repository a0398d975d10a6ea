#include "ui/toolkit/icons/PlayerIcon.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

/// The portrait's frame, "images/head_bg", at scale 1, and the badge, which keeps its size.
constexpr Size frame{86, 72};
constexpr Point badgeAt{57, 38};
constexpr Size badge{29, 25};

}  // namespace

PlayerIcon::PlayerIcon(double iconScale) : iconScale_(iconScale) {}

PlayerIcon::~PlayerIcon() = default;

void PlayerIcon::onCreate() {
  SpriteButton::onCreate();
  head_ = add<PlayerHeadIcon>(iconScale_);
  const Point at{badgeAt.x * iconScale_, badgeAt.y * iconScale_};
  const auto plate = add<Sprite>({.x = at.x, .y = at.y});
  plate->addChild(Res::getImage("images/level_bg"));
  level_ = plate->add<GameLabel>(
      {.y = 4, .width = badge.width}, "",
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 12, .align = TextAlign::Center});
  // It measures the frame and the badge, so that a tap at its middle lands on the portrait.
  setMeasuredSize({std::max(frame.width * iconScale_, at.x + badge.width),
                   std::max(frame.height * iconScale_, at.y + badge.height)});
}

void PlayerIcon::setPlayerInfo(int sex, int level) {
  head_->setPlayerSex(sex);
  level_->setText(std::to_string(level));
}

}  // namespace pelor
