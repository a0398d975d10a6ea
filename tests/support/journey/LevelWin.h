#pragma once

#include "tests/support/journey/Journey.h"

namespace pelor::test {

/// From the town: the map of the realm, the flag of the level to play next (which a newcomer's
/// band wins), the line-up, and the fight up to its victory, whose result screen is then left.
void winALevel(ClientJourney& journey);

}  // namespace pelor::test
