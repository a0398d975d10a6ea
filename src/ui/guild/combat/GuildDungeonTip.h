#pragma once

#include "engine/base/Ref.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::guild {

class GuildDungeonCellBase;

/// What one guild dungeon is: its name, the guild level it needs, its description, what its levels
/// can drop and, once the player has registered heroes for it, the player's team. A modal pop-up
/// that builds itself when it first enters the stage and measures its height then; its close
/// picture takes it off the pop-up stack.
class GuildDungeonTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 567;
  static constexpr int MaxDrops = 8;

  explicit GuildDungeonTip(Ref<GuildDungeonCellBase> data);
  ~GuildDungeonTip() override;

  /// Every item that the dungeon's levels can drop, once each, a pack by what it holds: soul
  /// stones first and supplies last, the better first within each, and otherwise as found.
  /// Items that the item sheet lacks are left out.
  static RecordList<ItemDB> dropItems(int dungeonId);

 protected:
  void addToStageHandler() override;

 private:
  double addDescription(double y);
  void addDrops(double y);
  void addTeam(double y);
  void close();

  Ref<GuildDungeonCellBase> data_;
};

}  // namespace pelor::ui::guild
