/*
 * Translates a sheet's target type into a camp, with Camp_All for everything but hostile and
 * friend.
 */
#include "game/simulator/core/Measures.h"

#include "game/rules/SpellEnums.h"

namespace pelor::sim {

Camp campOfTargetType(int targetType, Camp own) {
  switch (targetType) {
    case SpellEnums::SpellTargetType_Hostile:
      return getHostileCamp(own);
    case SpellEnums::SpellTargetType_Friend:
      return own;
    default:
      return Camp_All;
  }
}

}  // namespace pelor::sim
