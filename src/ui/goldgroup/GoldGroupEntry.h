#pragma once

#include "engine/base/Object.h"
#include "game/data/sheets/SheetGoldGroupData.h"

namespace pelor::ui::goldgroup {

/// One group of the gold-group window: its sheet row and how often the player has joined it since
/// the last reset, as read when the window opened and counted up by the window's joins.
struct GoldGroupEntry : Object {
  GoldGroupEntry(Row<SheetGoldGroupData> group, int joined) : row(group), joins(joined) {}

  /// The joins that are left; 0 or less once none is.
  int remaining() const { return row->JoinTime - joins; }

  Row<SheetGoldGroupData> row;
  int joins = 0;
  bool selected = false;
};

}  // namespace pelor::ui::goldgroup
