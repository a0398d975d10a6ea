/*
 * Builds the seven-day reward window and runs its claim button. The banner, band, time left and
 * seven cells are laid out once; afterwards the model's state news redraws the button here, while
 * the cells listen for it on their own. A claim goes to the model, and the button follows the
 * model's state and its claim in progress, not a flag of the window.
 */
#include "ui/signin/SevenLoginRewardLayer.h"

#include <cmath>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "ui/signin/SevenLoginRewardCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::signin {
namespace {

constexpr int days = 7;
/// The banner's height; it stands in the window's middle.
constexpr double pictureHeight = 445;
constexpr double bandY = 25;
constexpr double bandHeight = 45;
constexpr double cellsX = 20;
constexpr double cellStep = 110;
constexpr double cellsY = 130;
constexpr double buttonWidth = 150;
constexpr double buttonY = 400;
constexpr double secondsPerDay = 86400;

/// Whole days, a day begun counting as one: the seven days end as a day begins, so these are the
/// days left on which a reward can be claimed, today's among them.
int daysLeft(double endTime, double nowMillis) {
  // The end is in seconds and the clock in milliseconds, hence the division. With 86,400 seconds
  // left the result is 1, with 86,401 it is 2, and at the end itself it is 0.
  return static_cast<int>(std::ceil((endTime - nowMillis / 1000) / secondsPerDay));
}

}  // namespace

void SevenLoginRewardLayer::initialize() {
  if (const auto background = Res::getImage("login_reward/seven_loginbg")) {
    addChild({.y = (height() - pictureHeight) / 2, .touchable = false}, background);
  }
  // The band starts 50 units left of the window and is 50 wider, so it ends at the window's right
  // edge.
  add<LaceBg>({.x = -50, .y = bandY, .touchable = false}, static_cast<int>(width()) + 50,
              static_cast<int>(bandHeight));
  if (const auto title = Res::getImage("login_reward/seven_login_text")) {
    addChild({.x = 50, .y = bandY - 13, .touchable = false}, title);
  }
  // Despite its name, sevenLoginOpenState is used here as the time in seconds at which the event
  // ends. The days left are worked out once, when the window is built.
  const int left = daysLeft(Global::dataMgr()->sevenLoginOpenState(), Common::now());
  add<GameLabel>({.x = 300, .y = bandY + 12, .touchable = false},
                 Common::Substitute(Lang::ActivityEndTime(), left) + Lang::Day(),
                 LabelStyle{.color = AssetsPack::LABEL_GREEN, .filter = FilterType::Outline});

  for (int day = 1; day <= days; ++day) {
    // Days count from 1, so day 1 stands at x = 20 and day 7 at 20 + 110 * 6 = 680. The step is 3
    // less than a cell's width of 113, so neighbours overlap slightly.
    add<SevenLoginRewardCell>({.x = cellsX + cellStep * (day - 1), .y = cellsY}, day);
  }

  button_ = add<GameButton>({.x = (width() - buttonWidth) / 2, .y = buttonY, .width = buttonWidth},
                            Lang::Activity_GetReward1(), GameButton::GLODSKIN);
  button_->on(Event::Triggered, this, &SevenLoginRewardLayer::onClaim);
  Global::dataMgr()->on(GameEvent::UPDATE_SENVENLOGINSTATE, this,
                        &SevenLoginRewardLayer::showState);
  // Needs button_, so it comes after the button is made, and sets its first state without waiting
  // for news.
  showState();
}

void SevenLoginRewardLayer::showState() {
  const auto data = Global::dataMgr();
  // Both conditions are needed: the state alone would leave the button on while a claim is under
  // way.
  button_->setEnabled(data->sevenLoginGetState() == 0 && !data->isClaimingLoginReward());
}

void SevenLoginRewardLayer::onClaim() {
  const auto data = Global::dataMgr();
  data->getLoginReward();
  // Called straight after the claim is handed over, so the button can go off at once if the model
  // now reports a claim in progress.
  showState();
}

}  // namespace pelor::ui::signin
