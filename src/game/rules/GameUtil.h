#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/data/PropConst.h"

namespace pelor {

struct SheetPartnerQualityInfoData;
struct SheetRoleData;
struct SheetRolePropTypeData;

/// The properties of a hero or a unit, indexed by the ids of `PropConst`. Slot 0 holds nothing.
///
/// The basic form is the plain sum of sheet values and bonuses. The derived form is a copy of it
/// after `GameUtil::transformToBasicValue`.
using PropVector = std::array<std::int32_t, PropConst::UNIT_PROP_SIZE>;

/// The property arithmetic that the hero model and the simulator share. The server does the same,
/// so the order of every product and every rounding here matters.
namespace GameUtil {

/// Adds to one property, which stops at 0. An unknown id throws `Error`, unless `value` is 0.
void appendProp(PropVector& props, std::int32_t id, std::int32_t value);

/// Adds the combat values of a monster row, and the basic move speed.
void appendRoleSheetProps(PropVector& props, const SheetRoleData& role);
void appendRoleQualitySheetProps(PropVector& props, const SheetPartnerQualityInfoData& quality);

/// What a growth in 1/100 for each level comes to at `level`.
std::int32_t propGrowToValue(std::int32_t growth, std::int32_t level);

/// Raises an attribute by the rate, in 1/10000, that stands in another slot.
void transformPropRateToValue(PropVector& props, std::int32_t rateId, std::int32_t attributeId);

/// Turns the basic form into the derived form: applies the attribute rates, then adds what the four
/// attributes give in attack, defence, HP and critical rating. Never apply it twice to one vector.
void transformToBasicValue(PropVector& props, const SheetRolePropTypeData& conversion);

/// The combat score of a derived vector and the spell levels in slot order, not rounded.
double calcScore(const PropVector& props, std::span<const std::int32_t> spellLevels);
double calcPropScore(std::int32_t id, std::int32_t value);

}  // namespace GameUtil
}  // namespace pelor
