/*
 * Holds the piece and the units chosen for it, the state that the list, its rows and the tooltip
 * share. Changing the choice sends no event by itself: whoever pushes or removes units calls
 * announce() afterwards, which lets a batch be told once.
 */
#include "ui/equip/PlayerEquipItemBussiness.h"

#include <algorithm>

#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerEquipmentDB.h"

namespace pelor::ui::equip {

PlayerEquipItemBussiness::PlayerEquipItemBussiness(Ref<PlayerEquipmentDB> piece)
    : item(std::move(piece)), labels_{Lang::Life_Sure()} {}

PlayerEquipItemBussiness::~PlayerEquipItemBussiness() = default;

// Summed in 64 bits; a unit without an item or a model adds nothing.
std::int64_t PlayerEquipItemBussiness::eatExp() const {
  std::int64_t total = 0;
  for (const auto& entry : selected_) {
    if (entry->item && entry->item->Model) total += entry->item->Model->UseArg1;
  }
  return total;
}

// A piece with 80 experience and a top of 100 is full once the picked units give 20. Without a
// piece the answer is false.
bool PlayerEquipItemBussiness::isFull() const {
  return item && eatExp() + item->Exp.value() >= std::int64_t{item->topExp()};
}

bool PlayerEquipItemBussiness::checkSelectItem(const Ref<FeedEntry>& entry) const {
  return std::ranges::find(selected_, entry) != selected_.end();
}

// Needs an item in each picked entry, unlike eatExp(), which passes over an entry without one.
std::vector<int> PlayerEquipItemBussiness::getSelectItemIdList() const {
  std::vector<int> ids;
  for (const auto& entry : selected_) ids.push_back(entry->item->Id);
  return ids;
}

void PlayerEquipItemBussiness::pushItem(const Ref<FeedEntry>& entry) {
  if (!checkSelectItem(entry)) selected_.push_back(entry);
}

void PlayerEquipItemBussiness::removeItem(const Ref<FeedEntry>& entry) {
  std::erase(selected_, entry);
}

void PlayerEquipItemBussiness::announce() {
  dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE, Value(static_cast<int>(eatExp())));
}

}  // namespace pelor::ui::equip
