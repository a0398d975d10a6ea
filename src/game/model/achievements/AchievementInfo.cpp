#include "game/model/achievements/AchievementInfo.h"

#include <algorithm>
#include <array>

#include "game/data/sheets/SheetAchievementData.h"
#include "game/records/IntInt.h"

namespace pelor {
namespace {

/// The progress of this trigger is a rank, which must be `Arg1` or better.
constexpr int rankTrigger = 14;
/// These count `Arg2` things that meet the condition `Arg1`.
constexpr std::array conditionalTriggers = {1, 2, 3, 4, 5, 8};

}  // namespace

void AchievementInfo::setInfo(const Ref<IntInt>& info) {
  sheet_ = SheetAchievementData::findByPK(info->iVal1);
  info_ = info;
}

int AchievementInfo::type() const {
  return sheet_->GroupID;
}

int AchievementInfo::percent() const {
  const int progress = info_->iVal2;
  if (sheet_->TriggerType != rankTrigger) return progress;
  return progress > 0 && progress <= sheet_->Arg1 ? 1 : 0;
}

int AchievementInfo::targetNum() const {
  if (sheet_->TriggerType == rankTrigger) return 1;
  const bool isConditional = std::ranges::count(conditionalTriggers, sheet_->TriggerType) > 0;
  return isConditional ? sheet_->Arg2 : sheet_->Arg1;
}

}  // namespace pelor
