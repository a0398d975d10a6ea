#pragma once

#include "game/data/sheets/SheetTalentProsData.h"
#include "game/records/base/TalentPropBase.h"

namespace pelor {

/// One property that a talent raises.
class TalentProp : public TalentPropBase {
 public:
  Row<SheetTalentProsData> sheetTalent() const { return SheetTalentProsData::findByPK(PropId); }
  int maxValue() const { return sheetTalent()->OrangeMax; }
  bool isFull() const { return PropVal >= maxValue(); }
};

}  // namespace pelor
