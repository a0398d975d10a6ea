/*
 * Holds the arithmetic on property vectors: it sums sheet rows into the basic form, converts that
 * into the derived form and scores the result. The sheet helpers and the conversion go through
 * `appendProp`, which checks the id and keeps the sum from falling below 0. `calcScore` expects a
 * vector that `transformToBasicValue` has already converted, since attributes score nothing
 * themselves and count only through the attack, defence and HP they give.
 */
#include "game/rules/GameUtil.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/rules/CombatEnums.h"

namespace pelor::GameUtil {
namespace {

using namespace PropConst;

constexpr double percent = 100;
constexpr double rateScale = 10000;

constexpr double scorePerHp = 0.15;
constexpr double scorePerDefense = 0.3;
constexpr double scoreForAnyDefense = 23;
constexpr double scorePerFirstSpellLevel = 15;
constexpr double scorePerSpellLevel = 6;

}  // namespace

// The floor applies at each addition, not to the final sum, so order matters when a value is
// negative. From 0, adding -50 and then 80 gives 80, while 80 and then -50 gives 30.
void appendProp(PropVector& props, std::int32_t id, std::int32_t value) {
  // Comes before the id check, so that an empty sheet column with id 0 and value 0 passes.
  if (value == 0) return;
  if (id <= 0 || id >= UNIT_PROP_SIZE) throw Error("未知属性:{}", id);
  props[id] = std::max(wrappingAdd(props[id], value), 0);
}

void appendRoleSheetProps(PropVector& props, const SheetRoleData& role) {
  appendProp(props, UNIT_PROP_MaxHp, role.MaxHp);
  appendProp(props, UNIT_PROP_PhysicalAttack, role.PhysicalAttack);
  appendProp(props, UNIT_PROP_PhysicalDefense, role.PhysicalDefense);
  appendProp(props, UNIT_PROP_MagicAttack, role.MagicAttack);
  appendProp(props, UNIT_PROP_MagicDefense, role.MagicDefense);
  appendProp(props, UNIT_PROP_CritRating, role.CirtRating);
  appendProp(props, UNIT_PROP_ResistRating, role.ResistRating);
  appendProp(props, UNIT_PROP_HitRating, role.HitRating);
  appendProp(props, UNIT_PROP_MissRating, role.MissRating);
  appendProp(props, UNIT_PROP_MoveSpeed, CombatEnums::Combat_Basic_MoveSpeed);
}

void appendRoleQualitySheetProps(PropVector& props, const SheetPartnerQualityInfoData& quality) {
  appendProp(props, UNIT_PROP_Strength, quality.Strength);
  appendProp(props, UNIT_PROP_Intelligence, quality.Intelligence);
  appendProp(props, UNIT_PROP_Agility, quality.Agility);
  appendProp(props, UNIT_PROP_Stamina, quality.Stamina);
  appendProp(props, UNIT_PROP_MaxHp, quality.MaxHp);
  appendProp(props, UNIT_PROP_PhysicalAttack, quality.PhysicalAttack);
  appendProp(props, UNIT_PROP_PhysicalDefense, quality.PhysicalDefense);
  appendProp(props, UNIT_PROP_MagicAttack, quality.MagicAttack);
  appendProp(props, UNIT_PROP_MagicDefense, quality.MagicDefense);
  appendProp(props, UNIT_PROP_CritRating, quality.CritRating);
  appendProp(props, UNIT_PROP_ResistRating, quality.ResistRating);
  appendProp(props, UNIT_PROP_HitRating, quality.HitRating);
  appendProp(props, UNIT_PROP_MissRating, quality.MissRating);
  appendProp(props, UNIT_PROP_HpRegen, quality.HpRegen);
  appendProp(props, UNIT_PROP_MpRegen, quality.MpRegen);
}

// A growth of 250 at level 10 gives 250 * 10 / 100 = 25. The cast makes the product a double, so
// it cannot overflow an int.
std::int32_t propGrowToValue(std::int32_t growth, std::int32_t level) {
  return roundToInt32(static_cast<double>(growth) * level / percent);
}

// Only the increase is rounded: an attribute of 200 with a rate of 1500 gains 200 * 1500 / 10000 =
// 30 and becomes 230. `at` throws for an id outside the vector.
void transformPropRateToValue(PropVector& props, std::int32_t rateId, std::int32_t attributeId) {
  const double attribute = props.at(attributeId);
  props[attributeId] = toInt32(attribute + roundHalfUp(attribute * props.at(rateId) / rateScale));
}

// The rates come first, so the conversion works on the raised attributes. The rate slots keep
// their values, which is why a second call would raise the attributes again.
void transformToBasicValue(PropVector& props, const SheetRolePropTypeData& conversion) {
  transformPropRateToValue(props, UNIT_PROP_StrengthRate, UNIT_PROP_Strength);
  transformPropRateToValue(props, UNIT_PROP_IntelligenceRate, UNIT_PROP_Intelligence);
  transformPropRateToValue(props, UNIT_PROP_AgilityRate, UNIT_PROP_Agility);
  transformPropRateToValue(props, UNIT_PROP_StaminaRate, UNIT_PROP_Stamina);

  // Gains are summed as fractions and rounded once for each property. Strength and agility both
  // feed physical attack: 0.4 from each makes 0.8 and rounds to 1, while rounding each alone would
  // give 0.
  std::array<double, UNIT_PROP_SIZE> gains{};
  const auto convert = [&](std::int32_t attributeId, std::int32_t id, double factor) {
    // An attribute at 0 or below gives nothing and takes nothing away.
    if (props[attributeId] > 0) gains[id] += props[attributeId] * factor;
  };
  convert(UNIT_PROP_Strength, UNIT_PROP_PhysicalAttack, conversion.StrToPhyAtk / percent);
  convert(UNIT_PROP_Strength, UNIT_PROP_PhysicalDefense, conversion.StrToPhyDef / percent);
  convert(UNIT_PROP_Intelligence, UNIT_PROP_MagicAttack, conversion.IntToMgcAtk / percent);
  convert(UNIT_PROP_Intelligence, UNIT_PROP_MagicDefense, conversion.IntToMgcDef / percent);
  convert(UNIT_PROP_Agility, UNIT_PROP_PhysicalAttack, conversion.AgiToPhyAtk / percent);
  convert(UNIT_PROP_Agility, UNIT_PROP_PhysicalDefense, conversion.AgiToPhyDef / percent);
  convert(UNIT_PROP_Agility, UNIT_PROP_MagicAttack, conversion.AgiToMgcAtk / percent);
  convert(UNIT_PROP_Agility, UNIT_PROP_CritRating, conversion.AgiToCritRating / percent);
  // `StaToHp` is whole HP for each point, while the other factors are in 1/100. With 20 points, a
  // `StaToHp` of 10 gives 200 HP, but a `StrToPhyAtk` of 150 gives 30 attack.
  convert(UNIT_PROP_Stamina, UNIT_PROP_MaxHp, conversion.StaToHp);
  convert(UNIT_PROP_Stamina, UNIT_PROP_PhysicalDefense, conversion.StaToPhyDef / percent);
  convert(UNIT_PROP_Stamina, UNIT_PROP_MagicDefense, conversion.StaToMgcDef / percent);

  for (std::int32_t id = 1; id < UNIT_PROP_SIZE; ++id) {
    if (gains[id] != 0) appendProp(props, id, roundToInt32(gains[id]));
  }
}

// The first slot weighs more than the others: levels 3, 0 and 2 add 3 * 15 + 2 * 6 = 57. The
// position counts, so an unlearned spell must keep its slot as a 0.
double calcScore(const PropVector& props, std::span<const std::int32_t> spellLevels) {
  double score = 0;
  for (std::int32_t id = 1; id < UNIT_PROP_SIZE; ++id) score += calcPropScore(id, props[id]);
  for (std::size_t slot = 0; slot < spellLevels.size(); ++slot) {
    if (spellLevels[slot] <= 0) continue;
    score += spellLevels[slot] * (slot == 0 ? scorePerFirstSpellLevel : scorePerSpellLevel);
  }
  return score;
}

double calcPropScore(std::int32_t id, std::int32_t value) {
  // Keeps the flat part of the defence score from a property that is absent: a defence of 10
  // scores 10 * 0.3 + 23 = 26, but 0 scores 0.
  if (value == 0) return 0;
  switch (id) {
    case UNIT_PROP_MaxHp:
      return scorePerHp * value;
    case UNIT_PROP_PhysicalAttack:
    case UNIT_PROP_MagicAttack:
      return value;
    case UNIT_PROP_PhysicalDefense:
    case UNIT_PROP_MagicDefense:
      return value * scorePerDefense + scoreForAnyDefense;
    default:
      return 0;
  }
}

}  // namespace pelor::GameUtil
