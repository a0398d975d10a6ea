/*
 * Builds one block of a sweep's outcome in timed steps. Coming on stage sets three delayed calls,
 * for the title, the resources and the item area; the last of them starts a repeating tick that
 * adds one icon at a time and finally calls `onFinished`. The block's height is worked out from
 * the record in the constructor, while the steps read the record again later, so its items and
 * amounts must not change in between.
 */
#include "ui/toolkit/rewards/OnHookRewardCell.h"

#include "assets/res/Res.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double titleHeight = 45;
constexpr double resourceHeight = 36;
constexpr int perRow = 5;
constexpr double columnStep = 90;
constexpr double rowStep = 87;
constexpr double firstColumn = 50;
constexpr double tickSeconds = 0.15;

// Rounds up: 7 items give (7 + 4) / 5 = 2 rows, and none give 0.
int rowsOf(const SweepResource& reward) {
  return (static_cast<int>(reward.items.size()) + perRow - 1) / perRow;
}

void showCard(const Ref<IiconBaseData>& data) {
  if (data) Global::windowMgr()->toopTip(make<MonsterTooltip>(data));
}

}  // namespace

// The base is initialised before `reward_`, so the record is still there to be measured when
// `heightFor` reads it. It must not be null.
OnHookRewardCell::OnHookRewardCell(Ref<SweepResource> reward)
    : SpritePane(Width, heightFor(*reward)), reward_(std::move(reward)) {}

// Seven items with some silver give 45 + 36 + 15 + 2 * 87 = 270. The sums here must agree with
// `itemsTop` and `addItemArea`, or the backdrop would not end at the block's foot.
double OnHookRewardCell::heightFor(const SweepResource& reward) {
  const double resources = reward.exp == 0 && reward.money == 0 ? 0 : resourceHeight;
  const double items = reward.items.empty() ? 102 : 15 + rowStep * rowsOf(reward);
  return titleHeight + resources + items;
}

bool OnHookRewardCell::hasResources() const {
  return reward_->exp != 0 || reward_->money != 0;
}

double OnHookRewardCell::itemsTop() const {
  return titleHeight + (hasResources() ? resourceHeight : 0);
}

void OnHookRewardCell::onAddedToStage() {
  SpritePane::onAddedToStage();
  // A block put on stage again must not start its timers twice, which would double its contents.
  if (std::exchange(started_, true)) return;
  timers_.push_back(juggler().delayCall({this, &OnHookRewardCell::addTitle}, 0.05));
  timers_.push_back(juggler().delayCall({this, &OnHookRewardCell::addResources}, 0.15));
  timers_.push_back(juggler().delayCall({this, &OnHookRewardCell::addItemArea}, 0.25));
}

void OnHookRewardCell::addTitle() {
  // Three stripes across the block, 2, 35 and 2 high, with the title on the middle one.
  add<DrawThreeLine>({.y = 2}, Width, 2 + 35 + 2 + 2 * 2, AssetsPack::LACEBG_COLOR_RED, 2,
                     reward_->title);
}

void OnHookRewardCell::addResources() {
  if (!hasResources()) return;
  double x = 150;
  for (const auto& [type, amount] :
       {std::pair{Enums::eResourceType_PlayerExp, reward_->exp.value()},
        std::pair{Enums::eResourceType_Money, reward_->money.value()}}) {
    if (amount <= 0) continue;
    add<ResIconLabel>({.x = x, .y = titleHeight + 4},
                      ResourceAmount{.type = type, .count = amount, .color = kWhite});
    // Only an amount that is shown moves `x` on, so silver without experience stands at 150, not
    // at 350.
    x += 200;
  }
}

void OnHookRewardCell::addItemArea() {
  const double area = reward_->items.empty() ? 102 : 15 + rowStep * rowsOf(*reward_);
  addChild({.y = itemsTop(), .width = Width, .height = area, .alpha = 0.35},
           Res::getImage("images/hook_bg"))
      ->setColor(kBlack);
  // One tick more than there are items: 3 items take 4 ticks, the last of which reports the end.
  // An empty block takes 2, one for the text and one for the report.
  const int ticks = reward_->items.empty() ? 2 : static_cast<int>(reward_->items.size()) + 1;
  timers_.push_back(juggler().repeatCall({this, &OnHookRewardCell::tick}, tickSeconds, ticks));
}

void OnHookRewardCell::tick() {
  const int index = ticks_++;
  const auto& items = reward_->items;
  if (items.empty()) {
    if (index == 0) {
      add<GameLabel>({.y = itemsTop() + 50, .width = Width}, Lang::No_Bonus(),
                     LabelStyle{.color = AssetsPack::LABEL_RED, .align = TextAlign::Center});
      return;
    }
  } else if (index < static_cast<int>(items.size())) {
    // Item 7 has 7 % 5 = 2 and 7 / 5 = 1: the third column, at 50 + 180 = 230, in the second row.
    const double x = firstColumn + index % perRow * columnStep;
    const double y = itemsTop() + 15 + index / perRow * rowStep;
    const auto icon = add<DropIcon>({.x = x - 10, .y = y - 10, .scale = 1.2});
    icon->setData(items[index]);
    icon->callBackFun = {this, &showCard};
    // The icon starts larger and 10 up and to the left, then settles in 0.1 s, before the next
    // tick at 0.15 s.
    juggler().tween(icon, 0.1).moveTo(x, y).scaleTo(1);
    return;
  }
  if (onFinished) onFinished();
}

void OnHookRewardCell::onDispose() {
  // The timers call back into this block, so they are stopped before it is torn down.
  for (const auto& timer : timers_) timer->dispose();
  timers_.clear();
  onFinished.reset();
  SpritePane::onDispose();
}

}  // namespace pelor
