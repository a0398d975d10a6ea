#pragma once

#include "engine/base/Object.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/records/GuildDungeonDD.h"

namespace pelor::ui::guild {

/// One dungeon of the dungeon window, and what its tooltip shows: the sheet's row and the server's
/// record, which may be absent. The window keeps it for as long as it lists the dungeon, and
/// pushes change the record in place.
class GuildDungeonCellBase : public Object {
 public:
  GuildDungeonCellBase(Ref<GuildDungeonDD> record, Row<SheetGuildDungeonData> sheet)
      : DungeonDB(std::move(record)), DungeonSheet(sheet) {}

  /// Null when the server's list had none for this dungeon.
  Ref<GuildDungeonDD> DungeonDB;
  Row<SheetGuildDungeonData> DungeonSheet;
};

}  // namespace pelor::ui::guild
