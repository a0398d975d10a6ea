/*
 * Draws one quest row and acts on its button. commitData fills the picture, texts, liveness and
 * rewards from the sheet, and showState sets the count and the button from the row's progress. A
 * press leads to where the quest is done while the count is below the goal, and otherwise sends a
 * claim. The claim goes through the DailyClaims that the list hands to its cells, so one runs at a
 * time across all rows. Its answer or its failure runs showState again, and a result of 0 also
 * shows the rewards.
 */
#include "ui/dailyquest/DayActivityCell.h"

#include <algorithm>

#include "engine/controls/list/List.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::dailyquest {
namespace {

namespace Trigger = TriggerEventEnum;

constexpr int sweepScroll = 13;
constexpr int bonusExperienceVip = 6;
/// The guide points at the claim of this quest.
constexpr int guidedQuest = 3;
constexpr int guideAction = 108;

// These icons are worked out from the sheets and the VIP level; the pane shown after a claim lists
// what the server returned instead.
RecordList<ResourceDB> rewardsOf(const SheetDailyQuestData& quest) {
  const int vip = Global::dataMgr()->playerVipLevel();
  RecordList<ResourceDB> rewards;
  if (quest.RewardPlayerExp > 0) {
    rewards.push_back(
        ResourceDB::create(Enums::eResourceType_PlayerExp,
                           DayActivityCell::shownExperience(quest.RewardPlayerExp, vip)));
  }
  if (quest.RewardPower > 0)
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Power, quest.RewardPower));
  if (quest.RewardId != 0) {
    // One RewardId can stand for several sheet rows, and each becomes an icon of its own.
    for (const auto row : SheetRewardData::findByID(quest.RewardId))
      rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  if (quest.ID == Enums::DailyQuestID_VipSweepScroll) {
    // Below VIP 1 the quest still gives what VIP 1 does.
    const auto row = SheetVipLevelData::findByPK(std::max(vip, 1));
    // The outer max covers both a missing row and a row that says 0, so the icon shows at least
    // one scroll.
    const int scrolls = std::max(row ? row->DailySweepScroll : 0, 1);
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, scrolls, sweepScroll));
  }
  return rewards;
}

// The kinds left out here get an empty text from showState instead of progress such as "2/5".
bool hasCountText(int counterType) {
  return counterType != Trigger::DailyPower && counterType != Trigger::DailyVipReward &&
         counterType != Trigger::MonthCardReward;
}

// showState asks for this only when the row cannot be claimed, so no caption here speaks of taking
// a reward.
std::string captionOf(int counterType) {
  switch (counterType) {
    case Trigger::DailyPower:
      return Lang::Activity_TimeNotCome();
    case Trigger::DailyVipReward:
    case Trigger::MonthCardReward:
    case Trigger::Recharge:
      return Lang::Activity_GotoCharge();
    case Trigger::CostGold:
      return Lang::Activity_GotoGetCard();
    default:
      return Lang::Activity_GotoGoal();
  }
}

}  // namespace

int DayActivityCell::shownExperience(int experience, int vipLevel) {
  if (vipLevel < bonusExperienceVip) return experience;
  // The product is formed in 64 bits, because in 32 it would overflow from about 20.4 million
  // experience. The division drops the fraction: 130 gives 13650 / 100 = 136.
  return static_cast<int>(std::int64_t{experience} * 105 / 100);
}

void DayActivityCell::initialize() {
  QuestCard::initialize();
  // Made once and empty; commitData sets its text for whichever quest the cell is given.
  liveness_ = add<GameLabel>(
      {.x = 330, .y = 20}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14, .filter = FilterType::Outline});
}

void DayActivityCell::commitData() {
  const SheetDailyQuestData& quest = *item()->quest;
  showPicture("activity/" + std::to_string(quest.Icon));
  showTexts(quest.Name, quest.Desc);
  liveness_->setText(Common::Substitute(Lang::Liveness_numer(), quest.Liveness));
  showRewards();
  showState();
}

void DayActivityCell::showRewards() {
  showRewardIcons(rewardsOf(*item()->quest));
}

void DayActivityCell::showState() {
  const DailyQuestRow& row = *item();
  const int type = row.quest->CounterType;
  const bool claimable = row.isClaimable();
  // This comes before any use of button(), since the caption, the enabled state and the guide's
  // target must all land on the button that the row ends up with.
  makeButton(claimable);
  if (claimable) {
    count()->setText("");
  } else {
    count()->setText(hasCountText(type) ? std::to_string(row.count()) + "/" +
                                              std::to_string(row.quest->CounterTimes)
                                        : "");
    button()->setLabel(captionOf(type));
    button()->setEnabled(type != Trigger::DailyPower);
  }
  if (row.quest->ID == guidedQuest) offerToGuide(button(), {guideAction});
}

void DayActivityCell::onButton() {
  const auto list = owner();
  // The claims come with the list's argument; a cell outside a list, or in one without that
  // argument, ignores the press.
  const auto claims = list ? list->arg().valueOr(Ref<DailyClaims>()) : nullptr;
  if (!claims) return;
  // The cell keeps its own reference, so the row stays alive even if the calls below give the cell
  // another item.
  const Ref<DailyQuestRow> row = item();
  const auto data = Global::dataMgr();
  // While a claim waits, only the claims are held back.
  const bool leads = row->count() < row->quest->CounterTimes;
  if (!leads && claims->claiming.isBusy()) return;
  // Disabled before anything is called, so a second press cannot start the same thing twice. The
  // paths that send no claim enable it again themselves, while a claim leaves the row to its
  // redraw.
  button()->setEnabled(false);
  if (leads) {
    data->questTargetAction(row->quest->CounterType, wayBack());
    // Leading the player away can close this window and dispose the cell, so the button is touched
    // only if the cell is still there.
    if (!isDisposed()) button()->setEnabled(true);
    return;
  }
  // An overdue quest is turned down here with a message, and no request goes out.
  if (data->getDaliQuestIsOverdue(row->quest)) {
    Global::windowMgr()->showMsg(Lang::Activity_ActivityHasOverDue());
    button()->setEnabled(true);
    return;
  }
  claim(claims);
}

// Climbs the parents to the window, whose own chain carries the argument it was opened with.
// Without such a parent the chain is the bare window id.
ReturnChain DayActivityCell::wayBack() const {
  for (auto above = parent(); above; above = above->parent()) {
    if (const auto window = refCast<DayActivityLayer>(above)) return window->wayBack();
  }
  return {{WindowIds::WINDOW_DAY_ACTIVITY}};
}

void DayActivityCell::claim(const Ref<DailyClaims>& claims) {
  // Copied before the request, so the reward text names the quest that was claimed even if the
  // cell shows another one when the answer comes.
  const Row<SheetDailyQuestData> quest = item()->quest;
  // Whatever the row shows when the answer comes, it is drawn again from that.
  const auto redraw = [this] {
    // By the time of the answer the cell may be disposed or hold no item, and showState needs
    // both.
    if (!isDisposed() && item()) showState();
  };
  // A failed request redraws as well, since no answer will follow to bring the row up to date.
  claims->claiming.hold(Global::rpc()->GetDailyQuestReward(quest->ID))
      .exception(this, redraw)
      .callback(this, [redraw, quest](int result, const RecordList<ResourceDB>& rewards) {
        redraw();
        // A refused claim ends with the redraw above and shows no rewards.
        if (result != 0) return;
        GetRewardPane::show(
            Common::Substitute(Lang::Activity_FinishAndGet(),
                               Common::setColorKeepingSize(quest->Name, AssetsPack::LABEL_YELLOW)),
            rewards);
      });
}

}  // namespace pelor::ui::dailyquest
