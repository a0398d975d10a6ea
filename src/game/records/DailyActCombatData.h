#pragma once

#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/records/base/DailyActCombatDataBase.h"

namespace pelor {

class Role;

/// The counters of one daily challenge.
class DailyActCombatData : public DailyActCombatDataBase {
 public:
  void deserialize(ByteReader& in) override;

  Row<SheetDailyActivityTypeData> mode() const {
    return SheetDailyActivityTypeData::findByPK(Type);
  }

  /// The hero that stands for the challenge on screen. Absent if there is no `mode`.
  Ref<Role> role;
};

}  // namespace pelor
