/*
 * Keeps the player's heroes and answers questions about them. Server pushes, bound to their
 * handlers in init(), change the roster, a single hero or a combat team. Where a push affects
 * properties, the handler recomputes them before it announces the change, so listeners read
 * finished values. The roster holds no absent record, since setRolesList() and addPartner() drop
 * them, and loops over it rely on that. Other methods join the roster with the sheets to find
 * partners not yet owned, wearers of an item and fate groups.
 */
#include "game/model/heroes/RoleManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

// A `rangeType` of 0 places no limit and accepts any row.
bool hasRangeType(const SheetRoleData& row, int rangeType) {
  return rangeType == 0 || row.RangeType == rangeType;
}

// Builds a record for each matching partner row that the roster lacks. The records go to the
// caller and are not added to the roster.
template <class Predicate>
RecordList<Role> unownedPartners(const RoleManager& manager, Predicate matches) {
  RecordList<Role> partners;
  for (const auto row : SheetRoleData::getDatas()) {
    if (row->RoleType == Enums::RoleType_Partner && matches(*row) &&
        !manager.getRoleById(row->ID)) {
      partners.push_back(Role::RoleDB(row->ID));
    }
  }
  return partners;
}

// Counts the group's rows, not the given ids, so an id that occurs twice in `roleIds` does not
// raise the result.
std::size_t countFateMembers(int groupId, const std::vector<int>& roleIds) {
  return std::ranges::count_if(SheetFormationFateData::findByGroupID(groupId),
                               [&](auto member) { return containsId(roleIds, member->RoleID); });
}

}  // namespace

void RoleManager::init() {
  const auto rpc = Global::rpc();
  rpc->handle_AddPartner(this, &RoleManager::addPartner);
  rpc->handle_UpdateEquipedItem(this, &RoleManager::setEquipment);
  rpc->handle_UpdatedPartnerExp(this, &RoleManager::setExperience);
  rpc->handle_UpdateCombatConfig(this, &RoleManager::setCombatConfig);

  // A group has one row per member, so its id comes up repeatedly and is kept once, in order of
  // first appearance. Each stored group therefore has at least one row.
  for (const auto row : SheetFormationFateData::getDatas()) {
    if (!containsId(fateGroups_, row->GroupID)) fateGroups_.push_back(row->GroupID);
  }
}

void RoleManager::setRolesList(const RecordList<Role>& roles) {
  // The full list is accepted once; a second call throws before it changes anything.
  if (hasRoster_) throw Error("修改角色列表");
  hasRoster_ = true;
  roles_ = withoutAbsent(roles);
}

void RoleManager::addPartner(const Ref<Role>& role) {
  if (!role) return;
  roles_.push_back(role);
  updatePropByAll();
  announce(GameEvent::DISMISSALPARTNER_UPDATE);
}

void RoleManager::setEquipment(int roleId, const RecordList<ItemDB>& equipment) {
  const auto role = getRoleById(roleId);
  if (!role) return;
  role->EquipedList = equipment;
  updatePropByRole(role);
  announce(GameEvent::EQUIP_UPDATE_LIST);
}

void RoleManager::setExperience(int roleId, int level, int exp) {
  const auto role = getRoleById(roleId);
  if (!role) return;
  role->Exp = exp;
  // Properties are recomputed only if the level moved. The event goes out either way, since the
  // experience may have changed alone.
  if (role->Level != level) {
    role->Level = level;
    updatePropByRole(role);
  }
  announce(GameEvent::DATA_LEVEL, role);
}

void RoleManager::setCombatConfig(int index, const Ref<CombatConfigDB>& config) {
  storeRecordAt(Global::dataMgr()->player()->CombatConfig, index, config);
}

Ref<Role> RoleManager::getRoleById(int id) const {
  return findRecord(roles_, &Role::RoleId, id);
}

RecordList<Role> RoleManager::getRoleList(int formation, const std::vector<int>& removeList) const {
  return filterRecords(roles_, [&](const Role& role) {
    return role.Model && hasRangeType(*role.Model, formation) &&
           !containsId(removeList, role.RoleId);
  });
}

RecordList<Role> RoleManager::getRoleListByFaction(int faction,
                                                   const std::vector<int>& removeList) const {
  return filterRecords(roles_, [&](const Role& role) {
    return role.Model && role.Model->Faction == faction && !containsId(removeList, role.RoleId);
  });
}

// Searches by the fate role that a hero carries, so the result is the carrier and not the hero
// whose own id is `id`.
Ref<Role> RoleManager::getFateById(int id) const {
  return findRecord(roles_, &Role::FateRoleId, id);
}

RecordList<Role> RoleManager::unGetRoleList(int formation) const {
  return unownedPartners(*this, [&](const auto& row) { return hasRangeType(row, formation); });
}

RecordList<Role> RoleManager::unGetRoleListByFaction(int faction) const {
  return unownedPartners(*this, [&](const auto& row) { return row.Faction == faction; });
}

std::string RoleManager::getRoleFactionName(const Ref<Role>& role) const {
  const int faction = role->Model->Faction;
  if (faction == Enums::RoleFactionType_Alliance) return Lang::Alliance();
  if (faction == Enums::RoleFactionType_Horde) return Lang::Horde();
  if (faction == Enums::RoleFactionType_Neutrality) return Lang::Neutrality();
  throw Error("未知阵营类型{}", faction);
}

bool RoleManager::checkHaveRoleCanEquipItem(int itemId) const {
  const auto item = SheetItemData::findByPK(itemId);
  // Anything that is not equipment is turned down before the heroes are asked.
  if (!item || item->Type != Enums::SheetItemType_Equipment) return false;
  return std::ranges::any_of(roles_,
                             [&](const auto& role) { return role->checkCanEquipByItemId(itemId); });
}

RecordList<IntInt> RoleManager::getItemCanWearByitemId(const Ref<ItemDB>& item) const {
  using Outfit = SheetPartnerEquipmentInfoData;
  RecordList<IntInt> wearers;
  // Asks the six slot columns in turn, so the pairs come out ordered by slot. An outfit that names
  // the item in two slots yields its pair of hero id and quality twice.
  for (const auto findBySlot : {&Outfit::findByItem1, &Outfit::findByItem2, &Outfit::findByItem3,
                                &Outfit::findByItem4, &Outfit::findByItem5, &Outfit::findByItem6}) {
    for (const auto row : findBySlot(item->Id)) {
      wearers.push_back(makeIntInt(row->RoleId, row->RoleQuality));
    }
  }
  return wearers;
}

Ref<CombatConfigDB> RoleManager::getRoleCombatConfigDB(int type) const {
  return recordAt(Global::dataMgr()->player()->CombatConfig, type);
}

RecordList<Role> RoleManager::getRoleCombatTypeList(int type) const {
  RecordList<Role> team;
  if (const auto config = getRoleCombatConfigDB(type)) {
    // An id that the roster lacks leaves an empty reference, so places in the team match those in
    // the config. Callers have to test each entry.
    for (const int id : config->EnabledRoles) team.push_back(getRoleById(id));
  }
  return team;
}

// Needs a config to be stored for `type`. Its list is overwritten in place, and no event is
// announced.
void RoleManager::changeRoleCombatConfigDB(int type, std::vector<int> roleIds) {
  getRoleCombatConfigDB(type)->EnabledRoles.assign(roleIds.begin(), roleIds.end());
}

// Adds to what the caller already excluded, without duplicates. A hero exactly at `limitLevel` is
// not excluded.
void RoleManager::setLimitRole(std::vector<int>& removeList, int limitLevel) const {
  for (const auto& role : roles_) {
    if (role->level() < limitLevel && !containsId(removeList, role->RoleId)) {
      removeList.push_back(role->RoleId);
    }
  }
}

std::vector<int> RoleManager::getFormationFateListByRoleIdList(
    const std::vector<int>& roleIds) const {
  std::vector<int> complete;
  for (const int groupId : fateGroups_) {
    const std::size_t size = SheetFormationFateData::findByGroupID(groupId).size();
    // A group is complete when each of its rows names a given hero. An empty `roleIds` completes
    // none, as no stored group is without rows.
    if (countFateMembers(groupId, roleIds) == size) complete.push_back(groupId);
  }
  return complete;
}

// Lists complete groups first, then those partly filled by heroes whom no complete group uses.
// Take groups 1 with heroes 10 and 11, 2 with 11 and 12, and 3 with 13 and 14. For heroes 10, 11
// and 13, group 1 is complete and uses up 10 and 11. Group 2 then has nobody left and is dropped,
// while 13 puts group 3 in the list as incomplete.
std::vector<RoleManager::FormationFate> RoleManager::getFormationFateGropuIdListByRoleIdList(
    const std::vector<int>& roleIds) const {
  std::vector<FormationFate> fates;
  std::vector<int> unused = roleIds;
  // Completeness is judged on the full `roleIds`, not on `unused`, so two complete groups that
  // share a hero are both listed.
  for (const int groupId : getFormationFateListByRoleIdList(roleIds)) {
    fates.push_back({groupId, true});
    for (const auto member : SheetFormationFateData::findByGroupID(groupId)) {
      std::erase(unused, member->RoleID);
    }
  }
  // A complete group has no member left by now.
  for (const int groupId : fateGroups_) {
    if (countFateMembers(groupId, unused) > 0) fates.push_back({groupId, false});
  }
  return fates;
}

}  // namespace pelor
