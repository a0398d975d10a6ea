/*
 * Keeps the player's item stacks in step with the server's pushes and answers what is held, what
 * could be made and where an item drops. The stacks live in the player record, which `bag()` looks
 * up at each call, so the manager has no copy that could go stale. Pushes enter through
 * `updateStack`, which changes the list before it announces; the queries read the list or the
 * sheets and change neither. Questions about recipes go to a `ComposeCheck`, built for one
 * question and then dropped.
 */
#include "game/model/items/BagManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Analytics.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr int lastBagTab = 5;

RecordList<ItemDB>& bag() {
  return Global::dataMgr()->player()->ItemList;
}

/// One walk through a tree of recipes, in which each piece of the bag counts once.
class ComposeCheck {
 public:
  explicit ComposeCheck(const BagManager& bag) : bag_(bag) {}

  // Looks only at the recipe: copies of the item that are already in the bag do not count towards
  // `count`. A failed walk leaves its reservations behind, so a second question needs a new
  // `ComposeCheck`.
  bool canMake(int itemId, std::int64_t count) {
    const auto recipe = SheetItemComposeData::findByItemId(itemId);
    // An item that is its own material, however indirectly, cannot be made.
    if (recipe.empty() || containsId(path_, itemId) || count > largestStack) return false;
    path_.push_back(itemId);
    const bool possible = std::ranges::all_of(
        recipe, [&](auto row) { return reserve(row->NeedItemId, count * row->NeedItemNum); });
    path_.pop_back();
    return possible;
  }

 private:
  static constexpr std::int64_t largestStack = std::numeric_limits<int>::max();

  // Takes held pieces first and has only the shortfall made. With 5 in the bag and 3 reserved, a
  // demand for 4 gives a need of 7: 2 must be made, and the reservation stops at 5, since made
  // pieces do not come out of the bag.
  bool reserve(int materialId, std::int64_t count) {
    const std::int64_t need = reserved_[materialId] + count;
    const std::int64_t have = bag_.getItemCountById(materialId);
    if (have < need && !canMake(materialId, need - have)) return false;
    reserved_[materialId] = std::min(need, have);
    return true;
  }

  const BagManager& bag_;
  std::map<int, std::int64_t> reserved_;
  std::vector<int> path_;
};

bool carriesEliteLevel(int levelId) {
  const auto place = SheetLevelConfigData::findByPK(levelId);
  return place && place->EliteLevelId != 0;
}

bool dropsItem(const SheetDungeonLevelData& level, int itemId) {
  return std::ranges::any_of(SheetRewardData::findByID(level.LevelRewardId), [&](auto reward) {
    return reward->rewardType == Enums::eResourceType_Item && reward->RewardId == itemId;
  });
}

}  // namespace

void BagManager::init() {
  Global::rpc()->handle_UpdateOneBagItem(this, &BagManager::updateStack);
}

void BagManager::updateStack(const Ref<ItemDB>& stack) {
  auto& stacks = bag();
  const auto old = positionOf(stacks, &ItemDB::Id, stack->Id);
  if (old == stacks.end()) {
    if (stack->Num > 0) stacks.push_back(stack);
  } else {
    // The old count must be read before the old record is erased or replaced below. A drop from 5
    // to 2 then reports a use of 3.
    stack->lastCount = (*old)->Num;
    if (stack->Num == 0) {
      stacks.erase(old);
    } else {
      *old = stack;
    }
    if (stack->Num < stack->lastCount && stack->Model) {
      Global::analytics()->onUse(stack->name(), wrappingSubtract(stack->lastCount, stack->Num));
    }
  }
  announce(GameEvent::EQUIPUPDATE, stack);
}

int BagManager::getItemCountById(int id) const {
  const auto stack = findRecord(bag(), &ItemDB::Id, id);
  return stack ? stack->Num.value() : 0;
}

Ref<ItemDB> BagManager::getItemById(int id) const {
  const auto stacks = filterRecords(bag(), [id](const ItemDB& item) { return item.Id == id; });
  return stacks.empty() ? ItemDB::Item(id, 0, 0) : stacks.back();
}

int BagManager::getItemTypeById(int itemId) const {
  if (getItemCountById(itemId) > 0) return ItemHeld;
  return ComposeCheck(*this).canMake(itemId, 1) ? ItemComposable : ItemMissing;
}

// Type 0 also lets through stacks without a `Model`, which no other type matches.
RecordList<ItemDB> BagManager::getItemListByType(int type) const {
  return filterRecords(bag(), [type](const ItemDB& item) {
    return type == 0 || (item.Model && item.Model->Type == type);
  });
}

// Tabs 1 to 5 are their own item type; any other, such as 6, gives 0, which `getItemListByType`
// takes as all types.
int BagManager::getSelectItemType(int tab) const {
  return tab >= 1 && tab <= lastBagTab ? tab : 0;
}

bool BagManager::getComposeItem(const Ref<ItemDB>& item, int needNum) const {
  return ComposeCheck(*this).canMake(item->Id, needNum);
}

RecordList<ItemDB> BagManager::getItemCanCompostListByitemId(int itemId) const {
  RecordList<ItemDB> products;
  for (const auto row : SheetItemComposeData::findByNeedItemId(itemId)) {
    products.push_back(ItemDB::Item(row->ItemId, row->NeedItemNum));
  }
  return products;
}

// Counts held pieces only, not ones that could be made, and is true for an item without rows.
bool BagManager::getActivityCanCompleteItem(int itemId) const {
  return std::ranges::all_of(SheetActivityItemComposeData::findByItemId(itemId), [this](auto row) {
    return getItemCountById(row->NeedItemId) >= row->NeedItemNum;
  });
}

BagManager::Levels BagManager::getdropListByItemId(int itemId) const {
  Levels normal = getdropListByItemIdAndCombatType(itemId, Enums::DungeonLevelType_Normal);
  return getdropListByItemIdAndCombatType(itemId, Enums::DungeonLevelType_Elite, std::move(normal));
}

BagManager::Levels BagManager::getdropListByItemIdAndCombatType(int itemId, int combatType,
                                                                Levels list) const {
  for (const auto level : SheetDungeonLevelData::findByType(combatType)) {
    // Normal levels are listed only when they carry an elite level; elite ones skip this test.
    if (combatType == Enums::DungeonLevelType_Normal && !carriesEliteLevel(level->ID)) continue;
    if (dropsItem(*level, itemId)) list.push_back(level);
  }
  return list;
}

}  // namespace pelor
