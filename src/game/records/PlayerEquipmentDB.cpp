#include "game/records/PlayerEquipmentDB.h"

#include "game/records/IconPaths.h"

namespace pelor {

void PlayerEquipmentDB::refashInfo(int level, int exp) {
  Level = level;
  Exp = exp;
  playerEquipmentData = SheetPlayerEquipmentData::findById_Level(Id, Level);
}

std::uint32_t PlayerEquipmentDB::topExp() const {
  std::uint32_t total = 0;
  for (int level = Level; level < MaxLevel; ++level) {
    total +=
        static_cast<std::uint32_t>(SheetPlayerEquipmentData::findById_Level(Id, level)->NeedExp);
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
