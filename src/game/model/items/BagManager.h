#pragma once

#include <vector>

#include "game/data/Row.h"
#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"

namespace pelor {

class ItemDB;
struct SheetDungeonLevelData;

/// The player's item bag, which is `Player::ItemList`: one stack for each item id.
///
/// Announces `EQUIPUPDATE` with the pushed stack, whose `lastCount` is the count before. The bag
/// screens pass `BAGICON_SELECTED_CHANGED` through it.
class BagManager : public ModelManager {
 public:
  using Levels = std::vector<Row<SheetDungeonLevelData>>;

  // The answers of `getItemTypeById`.
  static constexpr int ItemHeld = 1;
  static constexpr int ItemComposable = 0;
  static constexpr int ItemMissing = -1;

  /// Binds the push. Call it once.
  void init();

  int getItemCountById(int id) const;
  /// The stack, or a new record with the count 0.
  Ref<ItemDB> getItemById(int id) const;
  int getItemTypeById(int itemId) const;
  /// The stacks of one item type; 0 stands for all.
  RecordList<ItemDB> getItemListByType(int type = 0) const;
  /// The item type that a tab of the bag shows.
  int getSelectItemType(int tab) const;

  /// Whether `needNum` of the item can be made from the bag, through any depth of recipes, with
  /// each piece used once. Silver is not looked at.
  bool getComposeItem(const Ref<ItemDB>& item, int needNum = 1) const;
  /// What the item goes into, each with the number of it that is needed as its count.
  RecordList<ItemDB> getItemCanCompostListByitemId(int itemId) const;
  /// Whether the bag holds all that an activity's recipe for the item asks for.
  bool getActivityCanCompleteItem(int itemId) const;

  /// The levels that drop the item: normal ones, then elite ones.
  Levels getdropListByItemId(int itemId) const;
  /// `list`, followed by the levels of one Enums::DungeonLevelType_* that drop the item.
  Levels getdropListByItemIdAndCombatType(int itemId, int combatType, Levels list = {}) const;

 private:
  void updateStack(const Ref<ItemDB>& stack);
};

}  // namespace pelor
