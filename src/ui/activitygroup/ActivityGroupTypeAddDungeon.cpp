/*
 * Turns a group's dungeon bonus into rows and lists them. The row for double experience comes
 * first, then the drops, and every row names the same level. The rows are computed once, in init.
 */
#include "ui/activitygroup/ActivityGroupTypeAddDungeon.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/activities/ActivityDungeon.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityGroupDB.h"
#include "ui/activitygroup/ActivityAddDungeonCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::activitygroup {

RecordList<DungeonBonus> ActivityGroupTypeAddDungeon::bonusesOf(int groupId) {
  RecordList<DungeonBonus> rows;
  const auto bonus = Global::activityMgr()->getActivityDungeonByGroupId(groupId);
  if (!bonus) return rows;
  // Every row needs this level for its text and its button, so without it there are none.
  const auto level = SheetDungeonLevelData::findByPK(bonus->max);
  if (!level) return rows;
  if (bonus->ExpMul > 0) rows.push_back(make<DungeonBonus>(level, Row<SheetRewardData>()));
  if (bonus->RewardId <= 0) return rows;
  // One row an item: the largest count, the first of equal ones.
  std::vector<Row<SheetRewardData>> drops;
  // The bonus's RewardId selects the bundle, while a row's RewardId is the item. Counts of 3, 5
  // and 5 for one item leave the first row of 5, in the place where the item first appeared.
  for (const auto row : SheetRewardData::findByID(bonus->RewardId)) {
    const auto same = std::ranges::find_if(
        drops, [&](const auto& drop) { return drop->RewardId == row->RewardId; });
    if (same == drops.end()) {
      drops.push_back(row);
    } else if (row->RewardNum > (*same)->RewardNum) {
      *same = row;
    }
  }
  for (const auto& drop : drops) rows.push_back(make<DungeonBonus>(level, drop));
  return rows;
}

void ActivityGroupTypeAddDungeon::init(const Ref<ActivityGroupDB>& db) {
  list_ = add<GameList>({.width = 610, .height = 266});
  list_->setLayout(VerticalLayout{.gap = 0});
  list_->setSelectable(false);
  list_->setRows<ActivityAddDungeonCell>(db ? bonusesOf(db->groupId) : RecordList<DungeonBonus>());
}

}  // namespace pelor::ui::activitygroup
