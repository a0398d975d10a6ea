#pragma once

#include "game/data/DisplayData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/base/ExpeditionMonsterDBBase.h"

namespace pelor {

/// One enemy of the expedition or the time rift. Its name and icon throw without a role row.
class ExpeditionMonsterDB : public ExpeditionMonsterDBBase,
                            public IiconBaseData,
                            public IName,
                            public IRole {
 public:
  Row<SheetRoleData> Model() const { return SheetRoleData::findByPK(RoleId); }
  int quality() const { return QualityLevel; }

  int level() const override { return Level; }
  int star() const override { return StarLevel; }
  std::string name() const override { return Model()->Name; }
  int qualitycolor() const override;
  int qualityLevel() const override { return 0; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 1; }
};

}  // namespace pelor
