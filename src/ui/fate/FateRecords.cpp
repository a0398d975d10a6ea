/*
 * Groups a hero's possible fate partners from the relation sheet, and writes an accepted bind or
 * release into the hero's record.
 */
#include "ui/fate/FateRecords.h"

#include <set>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"

namespace pelor::ui::fate {

std::vector<FateGroup> candidateGroups(int roleId) {
  FateGroup exclusive{.header = Lang::RoleFateTitle1()};
  FateGroup normal{.header = Lang::RoleFateTitle2()};
  std::set<int> listed;
  for (const auto row : SheetRelationsFateData::findByRoleID(roleId)) {
    // The first row of a partner settles its group: if partner 7 comes first as normal and later
    // as exclusive, it stays under the normal heading.
    if (!listed.insert(row->NeedRoleId).second) continue;
    (row->Exclusive == 1 ? exclusive : normal).children.push_back(row);
  }
  std::vector<FateGroup> groups;
  for (auto* group : {&exclusive, &normal}) {
    if (!group->children.empty()) groups.push_back(std::move(*group));
  }
  return groups;
}

void bindFate(const Ref<Role>& hero, int partnerId) {
  if (!hero) return;
  // The partner is written before the properties are computed, so that the computation sees it.
  hero->FateRoleId = partnerId;
  Global::roleMgr()->updatePropByRole(hero);
}

void releaseFate(const Ref<Role>& hero) {
  if (!hero) return;
  // 0 stands for no partner.
  hero->FateRoleId = 0;
  Global::roleMgr()->updatePropByRole(hero);
}

}  // namespace pelor::ui::fate
