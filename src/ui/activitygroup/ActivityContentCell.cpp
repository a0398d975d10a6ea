/*
 * Draws an activity's goals, rewards and claim state, and sends its claim. commitData refreshes
 * all of these from the current item and reuses the views it finds, so it can run again for
 * another activity. A claim passes through the ActivityClaims object that the list carries as its
 * argument, which lets one wait at a time. The answer goes into the activity's record first, then
 * to its row in the list shown now, and a success last to the activity manager.
 */
#include "ui/activitygroup/ActivityContentCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/activitygroup/ActivityClaims.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr double rewardScale = 0.72;
constexpr double rewardX = 190;
constexpr double rewardStep = 60;
constexpr double goalsX = 10;
constexpr int goalsSize = 16;
// The goals end before the first reward: a long line, as five digits of gold spent in a day,
// takes a smaller font.
constexpr int smallestGoalsSize = 11;
constexpr double goalsGap = 6;

// Goes from the activity's sheet row to its bundle and makes a record for each reward in it. An
// activity without a sheet row gives an empty list.
RecordList<ResourceDB> rewardsOf(int activityId) {
  RecordList<ResourceDB> rewards;
  const auto row = SheetActivitysData::findByPK(activityId);
  if (!row) return rewards;
  for (const auto reward : SheetRewardData::findByID(row->RewardId))
    rewards.push_back(ResourceDB::create(reward->rewardType, reward->RewardNum, reward->RewardId));
  return rewards;
}

// Joins the goals into one line: 300 reached of 500 adds "(300/500)" after the goal's description.
std::string goalsOf(const ActivityDB& activity) {
  std::string text;
  for (const auto& target : activity.Targets) {
    if (!target) continue;
    const auto goal = SheetActivityTargetData::findByID_TargetType(activity.Id, target->Type);
    text += (goal ? goal->Desc : "") + ": (" + std::to_string(target->Num.value()) + "/" +
            std::to_string(goal ? goal->TargetNum : 0) + ")  ";
  }
  return text;
}

/// One line a reward, coloured by its quality.
std::string gainText(const RecordList<ResourceDB>& rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    // Qualities up to 1 take the plain green; the quality colours start at 2.
    const int quality = reward->quality();
    const Rgb color = quality > 1 ? Common::ItemColor(quality) : AssetsPack::LABEL_GREEN;
    text += Common::setColorToString(
                Lang::Gain() + Common::timesOf(reward->name(), reward->Num.value()), color) +
            "<br>";
  }
  return text;
}

}  // namespace

void showRowBand(Sprite& row, Ref<DisplayObject>& band, bool even, double width, double height) {
  if (even && !band) {
    band = Res::getImage("guild/cell_yellow_bg");
    if (band) {
      // Index 0 puts the band beneath the labels and icons that the row already holds.
      row.addChildAt(band, 0);
      band->place({.width = width, .height = height});
    }
  } else if (!even && band) {
    disposeAndReset(band);
  }
}

void ActivityContentCell::initialize() {
  setSize(Width, Height);
  goals_ =
      add<GameLabel>({.x = goalsX, .y = 25}, "", LabelStyle{.color = 0xE9B500, .size = goalsSize});
}

void ActivityContentCell::commitData() {
  showRowBand(*this, background_, index() % 2 == 0, Width, Height);
  goals_->setText(goalsOf(*item()));
  // The full size is restored first, because the previous activity's text may have left a smaller
  // font. The text then has 190 - 6 - 10 = 174 to fit into.
  goals_->setFontSize(goalsSize);
  fitToWidth(*goals_, rewardX - goalsGap - goalsX, smallestGoalsSize);
  showRewards();
  showState();
}

void ActivityContentCell::showRewards() {
  const auto rewards = rewardsOf(item()->Id);
  // Icons from the last commit are reused and the lambda only makes the ones still needed. Each
  // takes its place from the current count, the third at 190 + 60 * 2 = 310, so the pool has to
  // store an icon before it asks for the next.
  resizePool(rewardIcons_, rewards.size(), [this] {
    const double x = rewardX + rewardStep * static_cast<double>(rewardIcons_.size());
    const auto icon = add<TriggeredIcon>({.x = x, .y = 10});
    icon->setScaleOff(rewardScale);
    return icon;
  });
  for (std::size_t i = 0; i < rewards.size(); ++i) rewardIcons_[i]->setData(rewards[i]);
}

void ActivityContentCell::showState() {
  const ActivityDB& activity = *item();
  if (activity.State == ActivityManager::Claimed) {
    // The button and the label exclude each other. Each branch removes the other's view, since the
    // cell may have shown an activity in the other state before.
    disposeAndReset(claim_);
    if (!received_) {
      received_ = add<GameLabel>({.x = 515, .y = 24}, Lang::Received(),
                                 LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18});
    }
    return;
  }
  disposeAndReset(received_);
  if (!claim_) {
    claim_ = add<GameButton>({.x = 490, .y = 20}, Lang::Receive());
    claim_->on(Event::Triggered, this, &ActivityContentCell::onClaim);
  }
  // Set on each commit, which also undoes the disabling in onClaim when a claim has failed and the
  // row is updated.
  claim_->setEnabled(activity.State != ActivityManager::Unfinished);
}

void ActivityContentCell::onClaim() {
  const auto list = owner();
  // No list, or a list without the guard as its argument, means that no claim is sent.
  const auto claims = list ? list->arg().valueOr(Ref<ActivityClaims>()) : nullptr;
  if (!claims || claims->claiming.isBusy()) return;
  // The record itself is held, since item() may be another activity when the answer comes.
  const Ref<ActivityDB> activity = item();
  // Any state the server sends but these two can be claimed, as the button shows.
  if (activity->State == ActivityManager::Unfinished || activity->State == ActivityManager::Claimed)
    return;
  claim_->setEnabled(false);
  // A failed request becomes result -1 and takes the path of a refusal: the state stays, and the
  // row is still updated.
  claims->claiming.hold(Global::rpc()->GetActivityReward(activity->Id))
      .exception(this, [claims, activity] { onClaimed(*claims, activity, -1); })
      .callback(this, [claims, activity](int result) { onClaimed(*claims, activity, result); });
}

void ActivityContentCell::onClaimed(const ActivityClaims& claims, const Ref<ActivityDB>& activity,
                                    int result) {
  if (result == 0) {
    // The state must change before the row is updated, or the row would draw the claim button
    // again.
    activity->State = ActivityManager::Claimed;
    Global::windowMgr()->showMsg(gainText(rewardsOf(activity->Id)), AssetsPack::LABEL_GREEN);
  }
  // The row may show another activity by now, and the pane may be another one.
  if (const auto list = claims.shown.lock()) {
    // The index is negative when the pane shown now does not list this activity; there is then no
    // row to update.
    const int place = list->dataProvider().indexOf(activity);
    if (place >= 0) list->updateItemAt(place);
  }
  if (result == 0) Global::activityMgr()->checkWonderfulActivity();
}

}  // namespace pelor::ui::activitygroup
