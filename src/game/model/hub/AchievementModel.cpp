/*
 * Keeps the achievement progress that the server pushes and the designations the player owns or
 * wears, and announces changes through the hub. `progress_` is the source; `achievements_` is
 * built from it on demand and dropped when a whole new list arrives.
 */
#include "game/model/hub/AchievementModel.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/model/DataManager.h"
#include "game/model/achievements/AchievementInfo.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void AchievementModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateAchievements(&hub_, &AchievementModel::onAchievements);
  rpc.handle_UpdateSingleAchievements(&hub_, &AchievementModel::onAchievement);
  rpc.handle_UpdateDesignation(&hub_, &AchievementModel::onDesignation);
}

std::vector<Ref<AchievementInfo>> AchievementModel::getachievementsinfoByType(int type) {
  // The optional tells a list not yet built from one that is built and empty.
  if (!achievements_) {
    achievements_.emplace();
    for (const auto& pair : progress_) achievements_->push_back(make<AchievementInfo>(pair));
  }
  std::vector<Ref<AchievementInfo>> group;
  for (const auto& achievement : *achievements_) {
    // `sheet()` is tested first, so `type()` is called only for an achievement that has its row.
    if (achievement->sheet() && achievement->type() == type) group.push_back(achievement);
  }
  return group;
}

// Held by value, so the object outlives its removal even if the caller passed an element of the
// list itself.
void AchievementModel::removeAchievement(Ref<AchievementInfo> info) {
  std::erase(progress_, info->info());
  if (achievements_) std::erase(*achievements_, info);
  hub_.announce(GameEvent::UPDATA_ACHIEVEMENT_DATA);
}

void AchievementModel::updateDesigationId(int id) {
  const auto player = hub_.player();
  if (player->DesignationId == id) return;

  const bool isTakenOff = id == 0;
  // Runs before the new id is stored, because taking off has to name the old designation: wearing
  // 7 and given 0, it looks up row 7. Without a row there is no toast, but the change still goes
  // through.
  if (const auto row =
          SheetDesignationData::findByPK(isTakenOff ? player->DesignationId.value() : id)) {
    const std::string format = isTakenOff ? Lang::DesignationMsg2() : Lang::DesignationMsg1();
    Global::notices()->showMsg(Common::Substitute(format, row->Name));
  }
  player->DesignationId = id;
  // Guarded so that a failure here does not hold back the announcement.
  guarded("adding a designation's bonus", [&] { player->refeashDesignationProp(); });
  hub_.announce(GameEvent::DATA_DESIGNATIONID, id);
}

void AchievementModel::onAchievements(const RecordList<IntInt>& progress) {
  progress_ = withoutAbsent(progress);
  achievements_.reset();
  hub_.announce(GameEvent::UPDATA_ACHIEVEMENT_DATA);
}

// Changes the existing pair and keeps the built list. An unknown id adds nothing, yet the event
// still goes out.
void AchievementModel::onAchievement(int id, int progress) {
  if (const auto pair = findRecord(progress_, &IntInt::iVal1, id)) pair->iVal2 = progress;
  hub_.announce(GameEvent::UPDATA_ACHIEVEMENT_DATA);
}

void AchievementModel::onDesignation(int id) {
  auto& owned = hub_.player()->Designations;
  // A designation already owned is neither added twice nor announced again.
  if (containsId(owned, id)) return;
  owned.push_back(id);
  hub_.announce(GameEvent::UPDATE_DESIGNATIONDATE, id);
}

}  // namespace pelor
