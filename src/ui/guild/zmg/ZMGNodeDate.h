#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"
#include "game/data/Row.h"

namespace pelor {
struct SheetZMGMonsterData;
struct SheetZMGNodeData;
class ZMGGuildInfo;
}  // namespace pelor

namespace pelor::ui::guild {

/// What one marker of the race map shows: a guild where it stands, or the foe that waits at the
/// next node of a guild. Made anew at every rebuild of the map; the drawer's guild rows get the
/// guilds' ones as their data.
class ZMGNodeDate : public Object {
 public:
  /// Makes a guild's marker. `mode` stays empty for a node that the sheet lacks.
  void updateGuildeDB(Ref<ZMGGuildInfo> guild);
  /// Makes the marker of the foe that waits at `nextId`. False, and nothing to draw, for a foe that
  /// the sheet lacks.
  bool updateMonsterInfo(int nextId, int monsterId);

  /// The manager's record, which pushes update in place; null for a foe.
  Ref<ZMGGuildInfo> guildInfo;
  /// The node where the marker stands.
  Row<SheetZMGNodeData> mode;
  /// Where a guild walks to: the next node, or its own at the end of the track; none without its
  /// own node.
  std::optional<Point> targetPoint;
  Row<SheetZMGMonsterData> monsterData;
  bool isMonster = false;
  bool isDead = false;
  std::string playerIcon;
};

}  // namespace pelor::ui::guild
