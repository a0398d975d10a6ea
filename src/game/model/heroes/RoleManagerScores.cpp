/*
 * Computes each hero's property lists and combat score from its record and sheet rows, then builds
 * the rankings, team scores and before-and-after comparisons on them. `updateProps` is what fills
 * `PropList`, `EquipmentPropList` and `CombatScore`; the other methods read these stored values,
 * so they are only as fresh as its last run. Scores go through `scoreOf`, which leaves the
 * rounding to its caller.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rules/HeroProperties.h"

namespace pelor {
namespace {

constexpr int neutralPowerFactor = 10000;
constexpr std::size_t strongestHeroCount = 5;

// Takes the vector by value because the conversion works in place. `PropTypeData` must already be
// set, which `updateProps` does first.
std::vector<int> converted(PropVector props, const Role& hero) {
  GameUtil::transformToBasicValue(props, *hero.PropTypeData);
  return {props.begin(), props.end()};
}

/// The properties of a hero that could never be computed are all 0.
PropVector toVector(std::span<const int> props) {
  PropVector vector{};
  std::copy_n(props.begin(), std::min(props.size(), vector.size()), vector.begin());
  return vector;
}

// A `CombatPowerFactor` of 10000 leaves the score as it is, and 12000 makes 1000 into 1200.
double scoreOf(const Role& hero, std::span<const int> props, std::span<const int> spellLevels) {
  const double factor = hero.partnerInfo()->CombatPowerFactor / double{neutralPowerFactor};
  return GameUtil::calcScore(toVector(props), spellLevels) * factor;
}

}  // namespace

void RoleManager::updateProps(const Ref<Role>& role, int mountLevel) {
  Role& hero = *role;
  // Looked up on the first computation only; later calls reuse what the hero holds.
  if (!hero.PropTypeData) {
    const SheetRoleData& row = *hero.Model;
    hero.PropTypeData = SheetRolePropTypeData::findByPK(row.PropType);
    hero.FixSpells = {row.Spell1, row.Spell2, row.Spell3, row.Spell4};
  }

  const std::vector<int> spellLevels = hero.TotalSpellLevels();
  // The local reference keeps the partner alive while `sums` works with the plain pointer. Without
  // a partner that pointer is null.
  const auto partner =
      hero.FateRoleId > 0 ? Global::roleMgr()->getRoleById(hero.FateRoleId) : nullptr;
  const HeroProperties sums(hero, spellLevels, mountLevel,
                            Global::dataMgr()->player()->PlayerEquipment, partner.get());
  std::vector<int> props = converted(sums.total(), hero);
  // Nothing is stored before the last row has been found.
  hero.CombatScore = roundToInt32(scoreOf(hero, props, spellLevels));
  // Moved only now, because the score above still had to read `props`.
  hero.PropList = std::move(props);
  hero.EquipmentPropList = converted(sums.equipment(), hero);
  hero.TalentPropList = converted(sums.talents(), hero);
}

// The guard sits around one hero, so a missing row there does not keep `updatePropByAll` from the
// rest of the roster.
void RoleManager::updatePropByRole(const Ref<Role>& role) {
  guarded("computing a hero's properties",
          [&] { updateProps(role, Global::dataMgr()->player()->MountLevel); });
}

void RoleManager::updatePropByAll() {
  for (const auto& role : roles_) updatePropByRole(role);
}

void RoleManager::takeQualityStep(const Ref<Role>& role, int quality) {
  // The quality goes in before the loop below, because `level()` asks `isLock()`, which compares
  // the slot's need with the hero's quality.
  role->QualityLevel = quality;
  role->EquipedList.assign(Role::EquipmentSlots, nullptr);
  // An open slot's first reading puts its level 1 into the record, which the score counts. A step
  // of more than one quality, as the GM window's, may open several.
  for (const SpellData& slot : SpellData::getSpellList(role)) slot.level();
  // Every hero, not just this one: `updateProps` also feeds a hero's fate partner into its sums.
  updatePropByAll();
}

int RoleManager::calcCombatScoreByRole(const Ref<Role>& role) const {
  return calcCombatScoreByRole(role, role->PropList);
}

// Without spells an empty level list is scored, so the properties alone count. A raw 1234.1 gives
// 1235 here, but 1234 in `CombatScore`.
int RoleManager::calcCombatScoreByRole(const Ref<Role>& role, std::span<const int> props,
                                       bool withSpells) const {
  const auto spellLevels = withSpells ? role->TotalSpellLevels() : std::vector<int>();
  return toInt32(std::ceil(scoreOf(*role, props, spellLevels)));
}

// Both stored lists are already converted, so they can be subtracted entry by entry. Entry 0 is
// carried over unchanged, as property ids begin at 1.
std::vector<int> RoleManager::getExcludeEquipmentProps(const Ref<Role>& role) const {
  PropVector props = toVector(role->PropList);
  const PropVector equipment = toVector(role->EquipmentPropList);
  for (std::size_t id = 1; id < props.size(); ++id) {
    props[id] = wrappingSubtract(props[id], equipment[id]);
  }
  return {props.begin(), props.end()};
}

// The hero must be owned, since the lookup is used unchecked. The bare score is rounded to the
// nearest, like `CombatScore`, so the two can be compared.
void RoleManager::saveRoleProp(int roleId) {
  const auto role = getRoleById(roleId);
  const std::vector<int> bare = getExcludeEquipmentProps(role);
  saved_ = {.props = role->PropList,
            .bareMaxHp = bare[PropConst::UNIT_PROP_MaxHp],
            .bareScore = roundToInt32(scoreOf(*role, bare, role->TotalSpellLevels()))};
}

// The snapshot does not record whose it is, so `roleId` must be the one last given to
// `saveRoleProp`. A property that went from 100 to 130 yields a gain of 30, and one that fell
// yields a negative gain.
RecordList<IntInt> RoleManager::contrastProp(int roleId) const {
  const PropVector before = toVector(saved_.props);
  const PropVector after = toVector(getRoleById(roleId)->PropList);
  RecordList<IntInt> changes;
  for (int id = 1; id < PropConst::UNIT_PROP_BasicSize; ++id) {
    if (after[id] == before[id]) continue;
    changes.push_back(makeIntInt(id, wrappingSubtract(after[id], before[id])));
  }
  return changes;
}

// Sorts a copy, so the roster keeps its order. With three heroes the size stays 3; growing to five
// would add null entries.
RecordList<Role> RoleManager::maxCombatScoreRoleList() const {
  RecordList<Role> best = roles_;
  std::ranges::stable_sort(best, std::greater(),
                           [](const auto& role) { return role->CombatScore; });
  best.resize(std::min(best.size(), strongestHeroCount));
  return best;
}

int RoleManager::getMaxCombatScore() const {
  return getTeamScore(maxCombatScoreRoleList());
}

int RoleManager::getTeamScore(const RecordList<Role>& roles) const {
  int score = 0;
  for (const auto& role : roles) {
    if (role) score = wrappingAdd(score, role->CombatScore);
  }
  return score;
}

// Scores the mount's properties alone, converted for each hero by its own property type. Each
// share is rounded up before it is added: 10.2 and 20.5 give 11 + 21 = 32.
int RoleManager::getMountCombatByLevel(int mountLevel) const {
  PropVector mount{};
  for (const auto row : SheetMountPropData::findByMountId(mountLevel)) {
    mount.at(row->PropId) = row->PropValue;
  }
  int score = 0;
  for (const auto& role : maxCombatScoreRoleList()) {
    if (role->PropList.empty()) continue;  // Its rows are missing.
    score = wrappingAdd(score, calcCombatScoreByRole(role, converted(mount, *role), false));
  }
  return score;
}

}  // namespace pelor
