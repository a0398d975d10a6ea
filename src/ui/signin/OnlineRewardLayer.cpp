/*
 * Shows two neighbouring steps of the online reward side by side and keeps them in line with the
 * activity manager. The window draws its fixed parts once, subscribes to the manager's news and
 * then calls update, which the news calls again later. Each update reads the current step and its
 * claim time afresh and hands them to the two cells, which do the counting down and the claiming
 * themselves.
 */
#include "ui/signin/OnlineRewardLayer.h"

#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/model/activities/ActivityManager.h"
#include "ui/signin/OnlineRewardCell.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::signin {
namespace {

constexpr Rgb titleColor = 0xE9B500;
/// The band of the panel between its frame's line and its parchment, where the title stands.
constexpr double bandTop = 11;
constexpr double bandHeight = 26;
constexpr double leftX = 26;
constexpr double rightX = 198;
constexpr double cellY = 40;

}  // namespace

void OnlineRewardLayer::initialize() {
  if (const auto background = Res::getMovieClip("ui/main", "online_reward_bg")) {
    addChild({.touchable = false}, background);
  }
  const auto title = add<GameLabel>({.width = width(), .touchable = false}, Lang::Online_Bouns(),
                                    LabelStyle{.color = titleColor,
                                               .size = 22,
                                               .filter = FilterType::Outline,
                                               .align = TextAlign::Center});
  // The label's height is needed to centre it in the band. A title 22 high lands at 11 + (26 - 22)
  // / 2 = 13; rounding keeps it on a whole unit.
  title->validate();
  title->setY(std::round(bandTop + (bandHeight - title->height()) / 2));
  Global::activityMgr()->on(GameEvent::Activity_OnlineRewardUpdated, this,
                            &OnlineRewardLayer::update);
  // The subscription brings only later news, so the first drawing is done here.
  update();
}

void OnlineRewardLayer::update() {
  const auto activities = Global::activityMgr();
  const int current = activities->OnlineRewardId();
  const int claimTime = activities->OnlineRewardGetTimes();
  // The cells are made once and moved between the sides later, so neither of them stands for left
  // or right.
  if (!first_) {
    first_ = add<OnlineRewardCell>({.y = cellY});
    second_ = add<OnlineRewardCell>({.y = cellY});
  }
  const int next = wrappingAdd(current, 1);
  // The sheet decides which step is last. If it ends at step 6, a current step of 5 shows 5 on the
  // left and 6 on the right, while a current step of 6 finds no 7 and shows 5 on the left and 6 on
  // the right.
  if (SheetOnlineRewardData::findByPK(next)) {
    first_->reset(current, claimTime, OnlineRewardCell::Current);
    first_->setX(leftX);
    second_->reset(next, 0, OnlineRewardCell::Next);
    second_->setX(rightX);
  } else {
    // The last step moves to the right, with the one before it on the left.
    first_->reset(current, claimTime, OnlineRewardCell::Last);
    first_->setX(rightX);
    second_->reset(wrappingAdd(current, -1), 0, OnlineRewardCell::Previous);
    second_->setX(leftX);
  }
}

}  // namespace pelor::ui::signin
