/*
 * Applies upgrades to a piece of equipment and sums the experience its remaining levels need.
 */
#include "game/records/PlayerEquipmentDB.h"

#include <algorithm>

#include "game/records/IconPaths.h"

namespace pelor {

void PlayerEquipmentDB::refashInfo(int level, int exp) {
  Level = level;
  Exp = exp;
  // The row depends on the level as well as the id, so it must be looked up again after `Level`
  // changes.
  playerEquipmentData = SheetPlayerEquipmentData::findById_Level(Id, Level);
}

std::uint32_t PlayerEquipmentDB::topExp() const {
  std::uint32_t total = 0;
  // Levels start at 0: a lower one from the server names no row.
  for (int level = std::max(Level.value(), 0); level < MaxLevel; ++level) {
    if (const auto row = SheetPlayerEquipmentData::findById_Level(Id, level))
      total += static_cast<std::uint32_t>(row->NeedExp);
  }
  return total;
}

std::string PlayerEquipmentDB::url(bool disabled) const {
  return IconPaths::item(Model->Icon, disabled);
}

std::string PlayerEquipmentDB::qualityurl() const {
  return IconPaths::itemFrame(Level);
}

}  // namespace pelor
