#pragma once

#include <optional>

#include "game/data/EntityId.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class GameImageButton;
class IconBase;

/// The argument of a list of `ItemCell`s: what a tap on its tiles does.
struct ItemCellArg {
  /// 1: items to hand out, a tap moves one; -1: items picked to hand out, a tap shows the item
  /// and the decrease button moves one back. 2: items to choose from, a tap chooses; 3: items
  /// chosen, a tap shows the item and the decrease button lowers the count. Any other mode does
  /// nothing.
  int mode = 0;
  /// The member whose requests a `GuildItemNeedCell` marks; none marks nothing.
  std::optional<EntityId> member = {};
};

/// What an `ItemCell` raises on its list as `GameEvent::UPDATA_ITEM_CHANGE`: the list's mode, the
/// tile's entry and place, and in modes 2 and 3 the count that the player chose for it.
struct ItemChange {
  int mode = 0;
  Ref<ItemDB> item;
  int index = 0;
  int count = 0;
};

/// An item's tile in a list that moves items between a stock and a choice. The mode is read from
/// the list's argument at each tap. Modes 1 and -1 move one unit a tap. In modes 2 and 3 a count
/// is chosen in `EquipDecompositionPane`, unless the bag holds exactly one of the item: then the
/// tap takes it, or the decrease button gives it back, at once.
class ItemCell : public CellOf<ItemDB> {
 public:
  ItemCell();
  ~ItemCell() override;

  void TriggeredHander() override;
  /// Empty until the cell has been drawn in mode -1 or 3; then kept.
  const Ref<GameImageButton>& decreaseButton() const { return decrease_; }

 protected:
  void initialize() override;
  void commitData() override;
  /// The list's argument; the default one for a list without one.
  ItemCellArg listArg() const;
  const Ref<IconBase>& icon() const { return icon_; }

 private:
  int mode() const { return listArg().mode; }
  void onDecrease();
  /// Raises the count at once when the bag holds exactly one, else after the picker.
  void chooseCount(int countForOne);
  void raise(const Ref<ItemDB>& item, int index, int count);

  Ref<IconBase> icon_;
  Ref<GameImageButton> decrease_;
};

}  // namespace pelor
