#include "tools/sandbox/game/Visit.h"

#include <algorithm>

#include "game/records/ItemDB.h"

namespace pelor::sandbox {

int addTo(int& amount, int change) {
  return amount = static_cast<int>(
             std::clamp<std::int64_t>(std::int64_t{amount} + change, 0, INT32_MAX));
}

void Visit::addMoney(int amount) {
  push().MoneyUpdated(addTo(player().Money, amount), 0);
}

void Visit::addGold(int amount) {
  push().GoldUpdated(addTo(player().Gold, amount), 0);
}

void Visit::addPower(int amount) {
  push().PowerUpdated(addTo(player().Power, amount), world.now());
}

void Visit::addItem(int itemId, int count) {
  auto& bag = player().ItemList;
  const auto held = std::ranges::find(bag, itemId, [](const auto& item) { return item->Id; });
  const Ref<ItemDB> item = held != bag.end() ? *held : bag.emplace_back(make<ItemDB>());
  item->Id = itemId;
  if (addTo(item->Num, count) == 0) std::erase(bag, item);
  push().UpdateOneBagItem(item, 0);
}

}  // namespace pelor::sandbox
