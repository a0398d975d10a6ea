#pragma once

#include "game/data/sheets/SheetTalentProsData.h"
#include "game/records/base/TalentPropBase.h"

namespace pelor {

/// One property that a talent raises.
class TalentProp : public TalentPropBase {
 public:
  Row<SheetTalentProsData> sheetTalent() const { return SheetTalentProsData::findByPK(PropId); }
  /// The top of the orange band; 0 for a property that the sheet lacks, which then counts as full.
  int maxValue() const {
    const auto row = sheetTalent();
    return row ? row->OrangeMax : 0;
  }
  bool isFull() const { return PropVal >= maxValue(); }
};

}  // namespace pelor
