#include "ui/activitygroup/ActivityGroupTypeVipLevelReward.h"

#include <cstdint>
#include <cstdlib>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr Rgb levelColor = 0xFF3C00;
constexpr Rgb textColor = 0xE9B500;
constexpr Rgb nameColor = 0xFFDE00;
constexpr double rewardScale = 0.72;
constexpr double rewardStep = 60;

std::string vip(int level) {
  return Common::setColorToString(Lang::VIP() + " " + std::to_string(level), levelColor, 18);
}

/// The player's one claim of a purse out, from whichever pane sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& claiming() {
  static InFlight purse;
  return purse;
}

bool hasGoal(int activityId, int level) {
  for (const auto goal : SheetActivityTargetData::getDatas()) {
    if (goal->ID == activityId && goal->TargetNum == level) return true;
  }
  return false;
}

}  // namespace

RecordList<ResourceDB> ActivityGroupTypeVipLevelReward::purseOf(int groupId, int level) {
  RecordList<ResourceDB> purse;
  for (const auto activity : SheetActivitysData::getDatas()) {
    if (activity->GroupId != groupId || !hasGoal(activity->ID, level)) continue;
    for (const auto reward : SheetRewardData::findByID(activity->RewardId))
      purse.push_back(ResourceDB::create(reward->rewardType, reward->RewardNum, reward->RewardId));
    break;
  }
  return purse;
}

void ActivityGroupTypeVipLevelReward::onCreate() {
  ActivityGroupTypePane::onCreate();
  Global::activityMgr()->on(GameEvent::UPDATA_WONDERFUL_ACTIVITY_DATA, this,
                            &ActivityGroupTypeVipLevelReward::onGroups);
}

void ActivityGroupTypeVipLevelReward::onGroups() {
  if (isDisposed() || !group_) return;
  if (Global::dataMgr()->playerVipLevel() != level_) {
    // A recharge has raised the level while the pane is shown: its blocks are those of the new one.
    disposeChildren();
    claim_ = nullptr;
    received_ = nullptr;
    claimY_ = 0;
    return init(liveGroup(group_));
  }
  drawClaim();
}

void ActivityGroupTypeVipLevelReward::init(const Ref<ActivityGroupDB>& db) {
  group_ = db;
  level_ = Global::dataMgr()->playerVipLevel();
  if (level_ <= 0) return addBlock(60, 1, Block::LevelZero);
  // VIP 9 has its own block alone, and so has a level that the VIP sheet gives no level above,
  // whose next-level block would show a level that does not exist.
  if (level_ == 9 || !SheetVipLevelData::findByPK(wrappingAdd(level_, 1)))
    return addBlock(60, level_, Block::Own);
  addBlock(15, level_, Block::Own);
  addBlock(130, level_ + 1, Block::Next);
}

void ActivityGroupTypeVipLevelReward::addBlock(double y, int level, Block block) {
  std::string text;
  switch (block) {
    case Block::Next:
      text = Common::Substitute(Lang::VipDaily_Next(), vip(level));
      break;
    case Block::LevelZero:
      text = Common::Substitute(Lang::VipDaily_First(), vip(level));
      break;
    case Block::Own:
      text = Common::Substitute(Lang::VipDaily_Own(), vip(level));
      break;
  }
  add<GameLabel>({.x = 30, .y = y}, text, LabelStyle{.color = textColor, .size = 18, .html = true});
  addChild({.x = 2, .y = y + 25, .width = 606, .height = 75},
           Res::getImage("classicon/geniusselectbg"));
  double x = 20;
  for (const auto& reward : purseOf(group_ ? group_->groupId.value() : 0, level)) {
    const auto icon = add<TriggeredIcon>({.x = x, .y = y + 35});
    icon->setScaleOff(rewardScale);
    icon->setData(reward);
    x += rewardStep;
  }
  if (block == Block::Own) {
    claimY_ = y + 47;
    return drawClaim();
  }
  add<GameButton>({.x = 488, .y = y + 47}, Lang::Charge())->on(Event::Triggered, this, [] {
    Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  });
}

void ActivityGroupTypeVipLevelReward::drawClaim() {
  if (isDisposed() || !group_ || claimY_ == 0) return;
  group_ = liveGroup(group_);
  if (group_->iVal1 == ActivityManager::VipPurseTaken) {
    if (claim_) disposeAndReset(claim_);
    if (!received_) {
      received_ = add<GameLabel>({.x = 500, .y = claimY_ + 10}, Lang::Received(),
                                 LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18});
    }
    return;
  }
  if (received_) disposeAndReset(received_);
  if (!claim_) {
    claim_ = add<GameButton>({.x = 488, .y = claimY_}, Lang::Receive());
    claim_->on(Event::Triggered, this, &ActivityGroupTypeVipLevelReward::claim);
  }
  claim_->setEnabled(!claiming().isBusy() && !purseOf(group_->groupId, level_).empty());
}

void ActivityGroupTypeVipLevelReward::claim() {
  group_ = liveGroup(group_);
  if (claiming().isBusy() || !group_ || group_->iVal1 == ActivityManager::VipPurseTaken) return;
  // The group, the level and its purse as they are now; the answer writes into that group. The
  // server gives the purse of the level at the claim, which a recharge since the pane was drawn
  // may have raised.
  const auto group = group_;
  const auto purse = purseOf(group->groupId, Global::dataMgr()->playerVipLevel());
  if (purse.empty()) return;
  const auto row = SheetActivityGroupData::findByPK(group->groupId);
  const std::string name = row ? row->GroupName : std::string();
  claim_->setEnabled(false);
  // Every pane of the group draws its claim again, whichever way the claim ended.
  const auto redraw = [] { Global::activityMgr()->checkWonderfulActivity(); };
  claiming()
      .hold(Global::rpc()->GetActivityExpireGroupReward(group->groupId))
      .exception(this, redraw)
      .callback(this, [group, purse, name, redraw](int result) {
        if (result == 0) {
          group->iVal1 = ActivityManager::VipPurseTaken;
          GetRewardPane::show(Common::Substitute(Lang::Activity_FinishAndGet(),
                                                 Common::setColorKeepingSize(name, nameColor)),
                              purse);
        } else if (const std::string refusal =
                       Lang::textByName("GetActivityExpireGroupReward_neg_" +
                                        std::to_string(std::llabs(std::int64_t{result})));
                   !refusal.empty()) {
          Global::windowMgr()->showMsg(refusal);
        }
        redraw();
      });
}

void ActivityGroupTypeVipLevelReward::onDispose() {
  group_ = nullptr;
  claim_ = nullptr;
  received_ = nullptr;
  ActivityGroupTypePane::onDispose();
}

}  // namespace pelor::ui::activitygroup
