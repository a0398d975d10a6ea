/*
 * Completes a chat participant from the signed-in player's record: a missing sex is read from
 * there if the entity ids match, and while no player is loaded nobody counts as signed in.
 */
#include "game/model/chat/ChatPlayerDB.h"

#include "engine/base/Error.h"
#include "game/data/CombinedName.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor {

std::string ChatPlayerDB::name() const {
  return CombinedName::getPlayerName(playerId, name_);
}

int ChatPlayerDB::sex() const {
  if (sex_ != unknownSex) return sex_;
  if (!isSignedInPlayer()) throw Error("the sex of chat participant {} is missing", name_);
  return Global::dataMgr()->player()->Sex;
}

bool ChatPlayerDB::isSignedInPlayer() const {
  const auto player = Global::dataMgr()->player();
  return player && player->entityId == playerId;
}

}  // namespace pelor
