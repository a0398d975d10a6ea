/*
 * Shows a score as a small coloured caption followed by the number, both in one HTML label over a
 * half-transparent strip.
 */
#include "ui/formation/CombatLable.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::formation {

CombatLable::CombatLable() : SpritePane(200, 30) {}

CombatLable::~CombatLable() = default;

void CombatLable::onCreate() {
  SpritePane::onCreate();
  addChild({.width = width(), .height = height(), .alpha = 0.5}, Res::getImage("images/shadow"));
  label_ = add<GameLabel>(
      {.x = 0, .y = 4, .width = width()}, "",
      LabelStyle{
          .color = AssetsPack::LABEL_WHITE, .size = 20, .align = TextAlign::Center, .html = true});
  // Must follow the creation of `label_`, which `setScore` writes to without a check.
  setScore(0);
}

void CombatLable::setScore(int score) {
  score_ = score;
  // Only the caption gets the markup; the number keeps the label's white at size 20.
  label_->setText(Common::setColorToString(Lang::Arena_Capacity(), 0xFFDE00, 14) +
                  std::to_string(score));
}

}  // namespace pelor::ui::formation
