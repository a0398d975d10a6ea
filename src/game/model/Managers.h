#pragma once

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

// The life of the model. Each entry into the game takes these three steps, on a new connection.

namespace pelor {

/// Puts new managers into `Global`. The old ones are disposed, so nothing of theirs fires again.
void createManagers();

/// Has the managers bind their pushes on `Global::rpc`. Where two bind one push, the order of this
/// call is the order in which they hear it.
void initManagers();

/// Installs what the `EnterGame` push delivers, and computes the heroes' properties. Throws `Error`
/// without a player, or when the heroes of this entry have come already, and then changes nothing.
void installPlayer(const Ref<Player>& player, const RecordList<Role>& roles);

}  // namespace pelor
