#pragma once

#include "engine/base/Ref.h"
#include "game/data/sheets/SheetMineralInfoData.h"

namespace pelor {

class PlayerMineralInfoDB;
class StealPlayerMineralInfoDB;

/// A mine on which the player is thief or slave: a row of the steals pane, and the argument of an
/// uprising. The fields that `MineralResDB` has too are the mine's.
class MineralStealData : public Object {
 public:
  int MineralArea() const { return mode->MineralArea; }
  int MineralType() const { return mode->MineralType; }

  int ID = 0;
  int State = 0;
  int StealTimes = 0;
  int StealRes = 0;
  int GainRes = 0;
  /// The player's own entry, as thief or as slave.
  Ref<StealPlayerMineralInfoDB> StealPlayer;
  Ref<PlayerMineralInfoDB> OccupationPlayer;
  /// `MineralManager::MineralIdentityThief` or `MineralIdentitySlave`.
  int identity = 0;
  Row<SheetMineralInfoData> mode;
};

}  // namespace pelor
