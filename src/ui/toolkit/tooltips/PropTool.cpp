/*
 * Looks the property's row up in the sheet on each call, keeping only an id and an amount.
 */
#include "ui/toolkit/tooltips/PropTool.h"

#include "game/data/sheets/SheetPropTypeData.h"

namespace pelor {

Row<SheetPropTypeData> PropTool::propSheet() const {
  return id_ > 0 ? SheetPropTypeData::findByPK(id_) : nullptr;
}

std::string PropTool::porpName() const {
  const auto row = propSheet();
  return row ? row->Name : "";
}

}  // namespace pelor
