#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

/// The player's heroes, with the properties and combat scores that the client computes for them.
/// Heroes are changed in place, and lists come in roster order unless they say otherwise.
///
/// Announces `DISMISSALPARTNER_UPDATE` (a new hero), `EQUIP_UPDATE_LIST` and `DATA_LEVEL` (with the
/// hero).
class RoleManager : public ModelManager {
 public:
  /// A group of heroes that strengthen each other when they fight together.
  struct FormationFate {
    int groupId;
    bool complete;

    bool operator==(const FormationFate&) const = default;
  };

  /// Binds the pushes. Call it once, with the sheets loaded.
  void init();

  /// In the order received. No hero of it is absent.
  const RecordList<Role>& rolesList() const { return roles_; }
  /// Throws `Error` the second time. It computes nothing: `updateRoles` follows.
  void setRolesList(const RecordList<Role>& roles);

  // Properties

  /// Computes the hero's properties and `CombatScore`. Throws `Error` if a row is missing, and the
  /// hero then keeps what it had.
  static void updateProps(const Ref<Role>& role, int mountLevel);
  /// `updateProps` with the player's mount. These three trace a missing row and go on.
  void updatePropByRole(const Ref<Role>& role);
  void updatePropByAll();
  void updateRoles() { updatePropByAll(); }
  /// The hero's quality step that the server granted: the step takes the equipment, the spell slots
  /// that it opens read level 1 at least, and every hero is counted again, the opened slots in the
  /// score at once, as after the next entry.
  void takeQualityStep(const Ref<Role>& role, int quality);

  /// The score of the hero's properties, or of other converted ones. Unlike `CombatScore` it is
  /// rounded up.
  int calcCombatScoreByRole(const Ref<Role>& role) const;
  int calcCombatScoreByRole(const Ref<Role>& role, std::span<const int> props,
                            bool withSpells = true) const;
  std::vector<int> getExcludeEquipmentProps(const Ref<Role>& role) const;

  /// Remembers an owned hero as it is before an upgrade.
  void saveRoleProp(int roleId);
  int saveRoleExcludeEquipmentMaxHp() const { return saved_.bareMaxHp; }
  int saveRoleExcludeEquipmentCombatScore() const { return saved_.bareScore; }
  /// (property id, gain) for each basic property that has changed since `saveRoleProp`.
  RecordList<IntInt> contrastProp(int roleId) const;

  // Lookups

  Ref<Role> getRoleById(int id) const;
  /// The heroes of one range type; 0 stands for all.
  RecordList<Role> getRoleList(int formation, const std::vector<int>& removeList = {}) const;
  RecordList<Role> getRoleListByFaction(int faction, const std::vector<int>& removeList = {}) const;
  /// The hero that has bound `id` as its fate partner.
  Ref<Role> getFateById(int id) const;
  /// Display-only heroes for the partners that the player lacks, in sheet order.
  RecordList<Role> unGetRoleList(int formation) const;
  RecordList<Role> unGetRoleListByFaction(int faction) const;
  /// Throws `Error` for an unknown faction.
  std::string getRoleFactionName(const Ref<Role>& role) const;
  bool checkHaveRoleCanEquipItem(int itemId) const;
  /// Every (role id, quality) that wears the item, slot by slot.
  RecordList<IntInt> getItemCanWearByitemId(const Ref<ItemDB>& item) const;

  // Teams

  /// The five strongest heroes, best first. Equals keep their roster order.
  RecordList<Role> maxCombatScoreRoleList() const;
  /// The player's combat power: the score of those five.
  int getMaxCombatScore() const;
  /// Absent heroes count nothing.
  int getTeamScore(const RecordList<Role>& roles) const;
  /// What a mount level is worth to the five strongest heroes.
  int getMountCombatByLevel(int mountLevel) const;

  /// The saved line-up for one of Enums::CombatConfigType_*, if there is one.
  Ref<CombatConfigDB> getRoleCombatConfigDB(int type) const;
  /// Its heroes, with an absent one for each id that is not owned. Empty without a line-up.
  RecordList<Role> getRoleCombatTypeList(int type) const;
  /// Throws `Error` if there is no such line-up.
  void changeRoleCombatConfigDB(int type, std::vector<int> roleIds);
  /// Adds the heroes below `limitLevel` to the ids that may not enter a fight.
  void setLimitRole(std::vector<int>& removeList, int limitLevel) const;

  /// The groups whose members are all among `roleIds`.
  std::vector<int> getFormationFateListByRoleIdList(const std::vector<int>& roleIds) const;
  /// Those, and then the groups begun by heroes that no complete group uses.
  std::vector<FormationFate> getFormationFateGropuIdListByRoleIdList(
      const std::vector<int>& roleIds) const;

 private:
  struct Snapshot {
    std::vector<int> props;
    /// Without equipment.
    int bareMaxHp = 0;
    int bareScore = 0;
  };

  void addPartner(const Ref<Role>& role);
  void setEquipment(int roleId, const RecordList<ItemDB>& equipment);
  void setExperience(int roleId, int level, int exp);
  void setCombatConfig(int index, const Ref<CombatConfigDB>& config);

  RecordList<Role> roles_;
  bool hasRoster_ = false;
  std::vector<int> fateGroups_;
  Snapshot saved_;
};

}  // namespace pelor
