/*
 * Lays out the tooltip from top to bottom when it comes on stage: backdrop, reward name, the line
 * about the days needed if there is one, then the description, and starts the opening last.
 */
#include "ui/signin/LoginRewardTip.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::signin {
namespace {

constexpr Rgb descriptionColor = 0xE5BD7C;
constexpr double textWidth = 324;

}  // namespace

void LoginRewardTip::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  const auto name = add<NameLable>({.x = 20, .y = 20, .touchable = false}, 300);
  name->setAlign(TextAlign::Left);
  if (reward_) name->setRole(*reward_);

  // The description's place when no line about days stands above it.
  double descriptionY = 73;
  if (day_ > 0) {
    const std::string text = isRecharge_ ? Lang::Activity_RechargeSignInTimeThisMonthCanGetReward()
                                         : Lang::Activity_SignInTimeThisMonthCanGetReward();
    const auto line = add<GameLabel>(
        {.x = 20, .y = 50, .width = textWidth, .touchable = false}, Common::Substitute(text, day_),
        LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 12, .leading = 5, .wrap = true});
    // The text wraps, so its height is known only after this layout, and the description is placed
    // by it.
    line->validate();
    descriptionY = line->height() + 53;
  }
  add<GameLabel>({.x = 20, .y = descriptionY, .width = textWidth, .touchable = false},
                 reward_ ? reward_->desc() : "",
                 LabelStyle{.color = descriptionColor, .size = 12, .wrap = true});
  startOpen();
}

}  // namespace pelor::ui::signin
