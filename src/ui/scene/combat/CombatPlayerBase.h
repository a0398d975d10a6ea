#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace pelor {

class ArenaPlayerDB;
class CombatRoleDB;

/// The two players of a fight between players (arena replay, team ladder, ladder replay, king-war
/// replay), kept by the scene director for the overlays and the result screens.
class CombatPlayerBase : public Object {
 public:
  using Roster = std::vector<Ref<CombatRoleDB>>;

  explicit CombatPlayerBase(Ref<ArenaPlayerDB> atkDB, Roster atkRoles = {},
                            Ref<ArenaPlayerDB> defDB = nullptr, Roster defRoles = {},
                            int videoId = 0, int atkArg = 0, int defArg = 0);
  ~CombatPlayerBase() override;

  /// The replay id the fight was asked for with, in the replays of the arena and the ladder.
  int mVideoId() const { return mVideoId_; }
  void setMVideoId(int id) { mVideoId_ = id; }
  /// The two ladder scores in ladder fights, else 0.
  int mAtkArg() const { return mAtkArg_; }
  int mDefArg() const { return mDefArg_; }

  Ref<ArenaPlayerDB> mAtkDB;
  Roster mAtkRoles;
  Ref<ArenaPlayerDB> mDefDB;
  Roster mDefRoles;
  /// Once the fight has stopped: 1 the attacker won, anything else it lost.
  int matkCombatRes = 0;
  /// In the king-war replay, the request's pair, to ask for the replay again.
  Value date;

 private:
  int mVideoId_;
  int mAtkArg_;
  int mDefArg_;
};

}  // namespace pelor
