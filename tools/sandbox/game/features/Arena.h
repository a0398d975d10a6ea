#pragma once

#include "game/records/ArenaMessageDB.h"

namespace pelor::sandbox {

class Visit;
struct Character;
struct World;

/// A character's arena log: its own challenges, and the challenges of others against its
/// defence, oldest first, as many as the client keeps.
struct ArenaLog {
  RecordList<ArenaMessageDB> messages;
  /// The replay id of the next fight.
  int nextVideo = 1;
};

/// Gives the veteran a few fights in the log, the last of them unread.
void startVeteranArena(World& world, int serverId, Character& veteran);
/// Sends the arena log at each entry.
void enterArena(Visit& visit);
/// A townsperson challenges the player's defence, and the player finds it in the log, unread.
/// Every other challenge is won by the defence.
void townsfolkChallenge(Visit& visit);

}  // namespace pelor::sandbox
