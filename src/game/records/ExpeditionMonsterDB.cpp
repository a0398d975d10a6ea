/*
 * Supplies an enemy's icon: colour and frame follow its own `QualityLevel`, the portrait comes
 * from its role row, and the disabled flag changes nothing.
 */
#include "game/records/ExpeditionMonsterDB.h"

#include "game/records/IconPaths.h"
#include "game/records/Role.h"

namespace pelor {

int ExpeditionMonsterDB::qualitycolor() const {
  return Role::qualitycolorByLevel(QualityLevel);
}

std::string ExpeditionMonsterDB::url(bool /*disabled*/) const {
  return IconPaths::role(Model()->Shape);
}

std::string ExpeditionMonsterDB::qualityurl() const {
  return IconPaths::roleFrame(QualityLevel);
}

}  // namespace pelor
