#pragma once

#include "engine/render/Geometry.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {

/// Walks the avatar to a townsman of the city it stands in, by taps on the ground as a player
/// does: one who stands beyond the screen's edge is first walked towards by taps on the avatar's
/// own line, clear of the townsfolk on the way, and then his figure is tapped. Each walk is waited
/// for a while only, since a server that misbehaves may keep the town from answering. False when
/// the town is not shown or has no such townsman.
bool walkToNpc(ClientJourney& journey, int npcId);
/// The same for a townsman of either quarter: one of the other quarter is reached along the road
/// between them first. False, without waiting for ever, when the road does not lead there.
bool visitNpc(ClientJourney& journey, int npcId);
/// A point of the unit layer on the townsman's figure, a little above the feet, where a tap falls
/// to him.
Point whereNpcShows(int npcId);

}  // namespace pelor::test
