/*
 * Keeps one talent slot's level together with the values that follow from it: the next level's
 * cost row, the materials and the property amounts. The level lives in a pair that may be shared
 * with the hero's list. `upLevel` writes it and calls `updata`; code that changes the pair
 * elsewhere must call `updata` itself, or the derived values stay stale.
 */
#include "game/records/RoleTalent.h"

#include <cmath>
#include <utility>

#include "engine/base/Numbers.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

constexpr int materialColumns = 3;
constexpr int propertyColumns = 4;
constexpr int defaultQuality = 2;

int amountAt(const SheetRoleTalentGroupData& talent, int column, int level) {
  const double base = talent.propNum(column);
  // The product is worked out in `double` and rounded up: base 10 with growth 25 at level 3 is
  // 7.5, so 8. Level 0 gives 0.
  return toInt32(std::ceil(base * talent.growNum(column) * level / 100));
}

}  // namespace

Ref<RoleTalent> RoleTalent::CreatRoleTalent(int groupId, int index, Ref<IntInt> value,
                                            const Ref<Role>& role) {
  auto talent = make<RoleTalent>();
  talent->role_ = role;
  talent->modle = SheetRoleTalentGroupData::findByGroupId_Position(groupId, index);
  // `value` must not be null. Its position is written here because a fresh pair does not carry one
  // yet.
  value->iVal1 = index;
  talent->pair_ = std::move(value);
  talent->updata();
  return talent;
}

void RoleTalent::upLevel(int value) {
  if (value <= level()) return;
  pair_->iVal2 = value;
  updata();
}

void RoleTalent::updata() {
  // This comes first because the other two steps read the row: a missing one means the highest
  // level, with no materials and no further gain.
  roleTalentExpendModle = SheetRoleTalentExpendData::findByPK(wrappingAdd(level(), 1));
  updateMaterials();
  updateProperties();
}

void RoleTalent::updateMaterials() {
  materials_.clear();
  const auto cost = roleTalentExpendModle;
  if (!cost) return;
  for (int column = 1; column <= materialColumns; ++column) {
    if (cost->expendId(column) > 0 && cost->num(column) > 0) {
      materials_.push_back(ItemDB::Item(cost->expendId(column), 1, cost->num(column)));
    }
  }
  // The fourth cost is paid in the hero's own soul stones, so it is left out when no hero is
  // attached.
  if (const auto hero = role(); hero && cost->Num4 > 0) {
    materials_.push_back(ItemDB::Item(hero->partnerInfo()->SoulStoneID, 1, cost->Num4));
  }
}

void RoleTalent::updateProperties() {
  propList.clear();
  if (!modle) return;
  const int nextLevel = isMaxLevel() ? level() : wrappingAdd(level(), 1);
  for (int column = 1; column <= propertyColumns; ++column) {
    if (modle->prop(column) <= 0) continue;
    auto property = make<IntInt>();
    property->iVal1 = modle->prop(column);
    property->iVal2 = amountAt(*modle, column, level());
    // With the amounts 8 at level 3 and 10 at level 4, the gain is 2. At the highest level both
    // amounts are the same and the gain is 0.
    property->arg = wrappingSubtract(amountAt(*modle, column, nextLevel), property->iVal2);
    propList.push_back(std::move(property));
  }
}

bool RoleTalent::open() const {
  return modle->OpenLevel <= role()->Level;
}

int RoleTalent::price() const {
  // Consumption 2 and base money 100 at level 3 cost 2 * 100 * 4 = 800.
  return wrappingMultiply(wrappingMultiply(modle->Consumption, modle->BaseMoney),
                          wrappingAdd(level(), 1));
}

int RoleTalent::qualitycolor() const {
  return modle->Quality > 0 ? modle->Quality : defaultQuality;
}

std::string RoleTalent::url(bool disabled) const {
  return (disabled ? "roletalent/disabled/" : "roletalent/") + std::to_string(modle->Icon);
}

std::string RoleTalent::qualityurl() const {
  return "roletalent/quality/" + std::to_string(qualitycolor());
}

}  // namespace pelor
