#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class IntInt;
class KingCombatPlayerData;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// Plays the recording of one fight of a pair's bout, the fight being its place among the rows
/// shown. A fight without a recording names the player whose team did not come.
void watchFight(const KingCombatPlayerData& pair, const IntInt& fight, int index);

}  // namespace pelor::ui::kingwar
