// The level pop-up's sweeps and elite resets.

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/level/LevelDescPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::level {
namespace {

// The limit for asking more than one run at a time. The next constant is asked for only when the
// player holds no ticket at all.
constexpr int batchVipLevel = 4;
constexpr int goldSweepVipLevel = 1;
constexpr int highestVipLevel = 15;

Ref<Player> player() {
  return Global::dataMgr()->player();
}

int tickets() {
  return Global::bagMgr()->getItemCountById(Enums::ITEMID_SWEEP);
}

// A level without a row in the table counts as zero resets, so a caller may ask for any level.
int resetAllowance(int vipLevel) {
  const auto row = SheetVipLevelData::findByPK(vipLevel);
  return row ? row->ResetEliteLevelTimes : 0;
}

/// Before the discount: the first reset of the day, the second, and every later one.
int resetPrice(int resetsUsed) {
  if (resetsUsed <= 0) return 20;
  return resetsUsed == 1 ? 50 : 100;
}

}  // namespace

// The buttons go off first, and each way out that sends no request turns them on again. Once a
// question is shown, that duty passes to its answer in askToPay.
void LevelDescPane::onSweep(int count) {
  if (paying_.isBusy()) return;
  setSweepsEnabled(false);
  const StrongCallback<void()> leave{this, &LevelDescPane::closePane};
  const auto windows = Global::windowMgr();
  // These checks come before any payment. Each one that fails has already shown its own message or
  // offer, so the caller only has to turn the buttons back on.
  const bool stopped = [&] {
    if (count > 1 &&
        !Common::isEnoughVip(batchVipLevel,
                             Common::Substitute(Lang::RechargeVip_Confirm_Swept(), batchVipLevel),
                             leave)) {
      return true;
    }
    if (stars_ < NormalLevelManager::MaxStarsPerLevel) {
      windows->showMsg(Lang::Swept_Tip());
      return true;
    }
    if (maxSweepCount() <= 0) {
      windows->showMsg(Lang::Changlle_Count_Not_Enough());
      return true;
    }
    // The product is taken in double, so a large count cannot overflow an int before the
    // comparison.
    if (static_cast<double>(level_->CostPower) * count > player()->Power) {
      Common::getMorePower(leave);
      return true;
    }
    return false;
  }();
  if (stopped) return setSweepsEnabled(true);

  // One gold stands in for each missing ticket. For 10 runs, 12 tickets give 0 gold and the sweep
  // goes out at once; 3 tickets give 7; none gives 10, but only past the extra VIP check.
  const int held = tickets();
  int gold = 0;
  if (held <= 0) {
    if (!Common::isEnoughVip(goldSweepVipLevel, Lang::RechargeVip_Confirm_Swept1(), leave)) {
      return setSweepsEnabled(true);
    }
    gold = count;
  } else if (held < count) {
    gold = count - held;
  }
  if (!Common::isEnoughGlod(gold, leave)) return setSweepsEnabled(true);
  if (gold > 0) return askToPay(count, held <= 0 ? count : gold);
  sendSweep(count);
}

void LevelDescPane::askToPay(int count, int gold) {
  // The two texts take different numbers: the first is filled with the runs, the second with the
  // gold for the missing tickets.
  const std::string question = tickets() <= 0
                                   ? Common::Substitute(Lang::If_Swept_By_Buy(), count)
                                   : Common::Substitute(Lang::SweptNumNotEnoughCostGold(), gold);
  Global::windowMgr()->confirmMsg(question, {this, [this, count](bool yes) {
                                               if (yes) return sendSweep(count);
                                               setSweepsEnabled(true);
                                             }});
}

void LevelDescPane::sendSweep(int count) {
  // Tickets and gold are read again here, because both may have changed while the question was
  // open. With 10 runs and 3 tickets the player needs 7 gold; spare tickets make the left side
  // negative.
  if (static_cast<double>(count) - tickets() > player()->Gold) {
    Global::windowMgr()->showMsg(Lang::GoldNotEnough());
    return setSweepsEnabled(true);
  }
  // Another request may have started since onSweep made the same test, and paying_ carries one at
  // a time.
  if (paying_.isBusy()) return setSweepsEnabled(true);
  paying_.hold(Global::rpc()->SweepLevel(levelId_, count))
      .exception(this, [this] { setSweepsEnabled(true); })
      .callback(this, [this](int result, const RecordList<SweepResource>& runs,
                             const RecordList<ResourceDB>& bonus) {
        if (result != 0) return setSweepsEnabled(true);
        // The runs are paid for: they show even if the pop-up has been closed meanwhile.
        Global::windowMgr()->popUp(
            make<OnHookPane>(runs, bonus, StrongCallback<void()>{this, [this] {
                                                                   // On success the sweep buttons are not turned on
                                                                   // here; the refresh is left to updata, which must
                                                                   // not run on a pop-up already disposed.
                                                                   if (!isDisposed()) updata();
                                                                 }}));
      });
}

void LevelDescPane::onReset() {
  const Ref<GameButton> button = reset_;
  if (!button || !button->isEnabled()) return;
  // Holding this item skips the allowance, the price and the question.
  if (Global::bagMgr()->getItemCountById(Enums::vipEliteId) > 0) return sendReset();

  const int vipLevel = Global::dataMgr()->playerVipLevel();
  const int allowance = resetAllowance(vipLevel);
  const auto record = Global::normalMgr()->getEliteLevelsById(levelId_);
  // A level with no record yet counts as never reset.
  const int used = record ? record->ResetTimes.value() : 0;
  if (allowance > used) {
    // With an allowance of 3 and 1 reset used, the price is 50 before the discount; with 3 used,
    // this branch is skipped and the walk below looks for a higher VIP level.
    const int price =
        Global::dataMgr()->getDiscountCost(Enums::DiscountAction_ResetEliteLevel, resetPrice(used));
    if (!Common::isEnoughGlod(price, {this, &LevelDescPane::closePane})) return;
    Global::windowMgr()->confirmMsg(Common::Substitute(Lang::If_Open_Elite_Level(), price),
                                    {this, [this](bool yes) {
                                       if (yes) sendReset();
                                     }});
    return;
  }
  // Levels begin at 0: from any level the server names, the walk is at most the table's.
  for (int higher = std::clamp(vipLevel, -1, highestVipLevel) + 1; higher <= highestVipLevel;
       ++higher) {
    // The walk stops at the first level that grants more than the present one. From VIP 4 it
    // starts at 5; from 15 it has nothing to try, and the closing message is shown.
    const int more = resetAllowance(higher);
    if (more > allowance) {
      Common::isEnoughVip(higher,
                          Common::Substitute(Lang::RechargeVip_Confirm_Elite_Level(), higher, more),
                          {this, &LevelDescPane::closePane});
      return;
    }
  }
  Global::windowMgr()->showMsg(Lang::Arena_HaveNoResetTimesToday());
}

void LevelDescPane::sendReset() {
  // The confirm box may be answered late, when the button is gone or another request is waiting,
  // so both are tested again.
  if (!reset_ || paying_.isBusy()) return;
  reset_->setEnabled(false);
  // Shared by a failed call and a refused result. It tests the button itself, because either
  // answer comes later.
  const auto giveBack = [this] {
    if (reset_) reset_->setEnabled(true);
  };
  paying_.hold(Global::rpc()->ResetEliteLevel(levelId_))
      .exception(this, giveBack)
      .callback(this, [this, giveBack](int result) {
        if (isDisposed()) return;
        if (result != 0) return giveBack();
        if (reset_) disposeAndReset(reset_);
        // Set before updata, so that the refresh runs on the final state.
        resetDone_ = true;
        updata();
      });
}

}  // namespace pelor::ui::level
