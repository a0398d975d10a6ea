#pragma once

#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Value.h"
#include "game/data/EntityId.h"

namespace pelor {

class FormationDate;
class Role;

/// The request to start one fight. A screen that leads into a fight builds one and hands it to the
/// formation window, or straight to the scene director (`get_combat`, `enterSceneLayer`) when the
/// line-up is fixed already. The director keeps the last one for the whole fight: it sends the
/// kind's request from it, reports the start through it, sends it again to fight again, and reads
/// its window argument and team after the fight.
///
/// What `level` and `arg` mean depends on the kind:
///
/// | kind | `level` | `arg` |
/// |---|---|---|
/// | 1, 2 levels | the level | none; `windowArg` is the campaign map's argument |
/// | 3, 4, 6, 7, 12, 13, 19, 20, 21 daily fights | the difficulty's level | the difficulty, from 1
/// | | 8 arena | 0 | the target's rank; none for the defence line-up | | 15, 18 replays | 0 | the
/// replay id | | 16 team ladder, 27 time rift | 0 | the team index when a team fights | | 17 guild
/// dungeon | 0 | the dungeon id | | 22, 25 mines | the mine area | the mine, a `MineralResDB` | |
/// 26 mine revolt | the mine area | the robbed mine, a `MineralStealData` | | 23 climbing tower |
/// the climb level | none | | 24 canyon | 0 | the canyon's level | | 29 king-war replay | 0 | the
/// pair (video id, times) as a `std::vector<int>` | | 100 opening fight | 0 | none |
class EnterCombatBase : public Object {
 public:
  using StartCallback = Callback<void(int result)>;
  using RequestHook = Callback<bool(const Ref<EnterCombatBase>& request)>;

  /// The configuration type comes from the kind and the defence flag. Nothing is sent.
  EnterCombatBase(int combatType, int level, Value arg = {}, bool isDefend = false,
                  Value windowArg = {});
  ~EnterCombatBase() override;

  int combatType() const { return combatType_; }
  /// The stored team that the kind uses; -1, 10001 and 10002 have none.
  int configType() const { return configType_; }
  int level() const { return level_; }
  const Value& arg() const { return arg_; }
  /// Reads `arg` as a whole number, 0 when it is none or something else.
  int intArg() const;
  /// The argument of the window that the fight returns to: the campaign map's for levels.
  const Value& windowArg() const { return windowArg_; }

  /// Receives 0 when the fight is set up, the server's code when it refused, or 1 when the director
  /// refused before asking. A window that sets it clears it as it goes.
  void setStartCombatCallback(StartCallback callback) {
    startCombatCallback_ = std::move(callback);
  }
  /// Calls the start callback with the result, if one is set.
  void getStartCombatCallback(int result) const;

  /// The owner of the hired mercenary, or the empty id.
  EntityId playerId() const;
  /// The hired mercenary's role id, or 0.
  int roleId() const;

  /// Role ids that the formation window must not offer; none means none.
  std::optional<std::vector<int>> removeList;
  /// The guild mercenary hired for the fight; empty for none.
  Ref<FormationDate> formationdate;
  /// The line-up as role ids in slot order, 0 for an empty slot; set for the mines and the time
  /// rift.
  std::vector<int> combatRoleList;
  /// The kind's own start, called by the formation window in the director's place (kinds 22, 25,
  /// 27, 28). True: the request went out and the window may close.
  RequestHook requestCombat;
  /// The line-up to preselect, empty entries for empty slots; none means the stored team.
  std::optional<std::vector<Ref<Role>>> selectRole;

 private:
  int combatType_;
  int configType_;
  int level_;
  Value arg_;
  Value windowArg_;
  StartCallback startCombatCallback_;
};

}  // namespace pelor
