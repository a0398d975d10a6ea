#pragma once

#include "tests/support/journey/Journey.h"

namespace pelor::test {

/// From the town: the map of the realm, the flag of the level to play next (which a newcomer's
/// band wins), the line-up, and the fight up to its victory, whose result screen is then left.
void winALevel(ClientJourney& journey);
/// The same from the map already shown, up to the map that the result screen goes back to.
void winALevelFromTheMap(ClientJourney& journey);

}  // namespace pelor::test
