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
constexpr double margin = 20;

}  // namespace

void LoginRewardTip::addToStageHandler() {
  const auto name = add<NameLable>({.x = margin, .y = margin, .touchable = false}, 300);
  name->setAlign(TextAlign::Left);
  if (reward_) name->setRole(*reward_);

  double descriptionY = 73;
  if (day_ > 0) {
    const std::string text = isRecharge_ ? Lang::Activity_RechargeSignInTimeThisMonthCanGetReward()
                                         : Lang::Activity_SignInTimeThisMonthCanGetReward();
    const auto line = add<GameLabel>(
        {.x = margin, .y = 50, .width = textWidth, .touchable = false},
        Common::Substitute(text, day_),
        LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 12, .leading = 5, .wrap = true});
    line->validate();
    descriptionY = line->height() + 53;
  }
  const auto description =
      add<GameLabel>({.x = margin, .y = descriptionY, .width = textWidth, .touchable = false},
                     reward_ ? reward_->desc() : "",
                     LabelStyle{.color = descriptionColor, .size = 12, .wrap = true});
  description->validate();
  // The box ends as far below the last line as the name stands below its top, however many lines
  // the words take.
  setReportedSize({Width, descriptionY + description->height() + margin});
  const auto box = Res::getScale9Image("ui/ui", "challenge_level_bg");
  box->place({.width = Width, .height = height()});
  addChildAt(box, 0);
  startOpen();
}

}  // namespace pelor::ui::signin
