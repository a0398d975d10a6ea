/*
 * Frames the sign-in window and switches between the monthly page and the recharge page. The tab
 * bar drives it: `changeIndex` replaces the page, sets the message and shows or hides the recharge
 * button. Both pages receive `refreshCounter` as a callback, so the count above them can be
 * renewed from within a page. `tab_` tells that method which of the two counts to show.
 */
#include "ui/signin/LoginRewardLayer.h"

#include <string>
#include <vector>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/signin/LoginRewardPane.h"
#include "ui/signin/PayLoginRewardPane.h"
#include "ui/signin/SignInDays.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::signin {
namespace {

constexpr Rgb messageColor = 0xFFDE00;
constexpr Rgb linkColor = 0x00FF00;
constexpr int messageSize = 18;
constexpr double plateWidth = 262;
constexpr double plateHeight = 33;
constexpr double bandY = 40;
constexpr double buttonWidth = 150;
constexpr double pageX = 20;
constexpr double pageY = 130;

}  // namespace

bool LoginRewardLayer::hasRechargeSignIn() {
  const auto data = Global::dataMgr();
  const int now = static_cast<int>(Common::nowSeconds());
  // The start belongs to the period and the end does not: from 1000 to 2000, the seconds 1000 and
  // 1999 count but 2000 does not. Equal times give no period at all.
  return data->recharge_startTime() <= now && now < data->recharge_endTime();
}

void LoginRewardLayer::initialize() {
  addChild({.y = 15, .width = width(), .height = height() - 15, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  const double plateX = (width() - plateWidth) / 2;
  addChild({.x = plateX, .width = plateWidth, .height = plateHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "title_bg"));
  const auto title = add<GameLabel>(
      {.x = plateX, .width = plateWidth, .touchable = false}, Lang::Activity_SignIn(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  // The label's height is known only after validation; a height of 21 on the plate of 33 would
  // then put it at y 6.
  title->validate();
  title->setY((plateHeight - title->height()) / 2);
  add<LaceBg>({.y = bandY, .alpha = 0.6, .touchable = false}, static_cast<int>(width()), 45);

  message_ = add<GameLabel>({.x = 25, .y = 88, .width = 500, .touchable = false}, "",
                            LabelStyle{.color = messageColor, .size = messageSize, .html = true});
  recharge_ = add<GameButton>({.x = width() - buttonWidth - 25, .y = 84, .width = buttonWidth},
                              Lang::LonginGotoRecharge());
  recharge_->on(Event::Triggered, this,
                [] { Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER); });
  // The month is written into the title once, when the window is built; later only the value
  // beside it changes.
  counter_ =
      add<TitleLabel>({.x = 25, .y = 110, .touchable = false},
                      Common::Substitute(Lang::Activity_SignInTotalTimeOfMonth(), monthOfYear()),
                      "", TitleLabelStyle{.valueColor = AssetsPack::LABEL_WHITE});

  // The message, the button and the counter are created before this call because `changeIndex`
  // writes into all three. The tab bar is used only after it.
  GameWindows::initialize();
  titalTabs()->setPosition(20, bandY);
  std::vector<Value> tabs{Value(Lang::LonginRewardTitle1())};
  // The period is checked once, as the window is built, so the second tab neither appears nor goes
  // while the window stays open. It has to come second: `changeIndex` takes index 0 for the
  // monthly page and any higher one for the recharge page.
  if (hasRechargeSignIn()) tabs.emplace_back(Lang::LonginRewardTitle2());
  titalTabs()->setDataProvider(tabs);
}

void LoginRewardLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // A negative index selects no tab, and the current page stays.
  if (nowIndex < 0) return;
  // Set before the new page exists, as the callback given to that page reads it.
  tab_ = nowIndex;
  // Only one page lives at a time, and returning to a tab builds its page afresh.
  if (page_) page_->dispose();
  const Callback<void()> refresh{this, &LoginRewardLayer::refreshCounter};
  if (nowIndex == 0) {
    page_ = add<LoginRewardPane>({.x = pageX, .y = pageY}, refresh);
    message_->setText(Lang::LonginRewardMsg1());
    recharge_->setVisible(false);
  } else {
    page_ = add<PayLoginRewardPane>({.x = pageX, .y = pageY}, refresh);
    // The two coloured pieces repeat the label's own text size, so that they match the words
    // around them.
    message_->setText(Common::Substitute(
        Lang::LonginRewardMsg2(),
        {Common::setColorToString(Lang::LonginReward1(), linkColor, messageSize),
         Common::setColorToString(Lang::LonginReward2(), linkColor, messageSize)}));
    recharge_->setVisible(true);
  }
  // Called once here so that the count and the button fit the new tab before anything on the page
  // is tapped.
  refreshCounter();
}

void LoginRewardLayer::refreshCounter() {
  const auto data = Global::dataMgr();
  // The monthly count comes from the player's record, the recharge count from the data manager.
  const int count = tab_ == 0 ? data->player()->SignInTimes.value() : data->recharge_SignInTimes();
  counter_->setValue(Common::Substitute(Lang::Activity_Times(), count));
  // "Go recharge" follows the page's taps as the counter does: once a day's reward waits or has
  // been taken, a recharge brings no day, and the button that leads to one goes grey.
  if (tab_ != 0) recharge_->setEnabled(data->canRecharget());
}

void LoginRewardLayer::onDispose() {
  page_.reset();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::signin
