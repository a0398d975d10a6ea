#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class DamageValueBase;
}

namespace pelor::ui::combatend {

// What the result screens read of the fight that has just ended, from the scene director.

/// The kind of the fight; 0 without a director.
int currentSceneType();
/// Whether the kind is a campaign level, normal or elite: the fights that can be fought again
/// from their result and lead back to the campaign map.
bool isCampaignLevel(int kind);
/// Its damage tally, or none.
Ref<DamageValueBase> currentTally();

/// One of the player's heroes as it was before the fight.
struct PreFightHero {
  int level = 1;
  int exp = 0;
};
/// From the first record taken of the hero before the fight; level 1 without experience if none
/// was taken.
PreFightHero heroBeforeFight(int roleId);

}  // namespace pelor::ui::combatend
