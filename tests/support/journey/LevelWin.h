#pragma once

#include <cstdint>
#include <map>

#include "tests/support/journey/Journey.h"

namespace pelor::test {

/// From the town: the map of the realm, the flag of the level to play next (which a newcomer's
/// band wins), the line-up, and the fight up to its victory, whose result screen is then left.
void winALevel(ClientJourney& journey);
/// The same from the map already shown, up to the map that the result screen goes back to.
void winALevelFromTheMap(ClientJourney& journey);
/// Plays the fight shown, each ultimate as soon as it is ready and on to each wave offered, until
/// its result offers Return or its defeat OK.
void playToTheResult(ClientJourney& journey);
/// The amounts that the result screen of a won fight counts up, by resource type, once they stand.
std::map<int, std::int64_t> resultAmounts(ClientJourney& journey);

}  // namespace pelor::test
