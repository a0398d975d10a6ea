/*
 * Copies six fields from a newer record, after an id check that leaves this one untouched on a
 * mismatch.
 */
#include "game/records/ZMGGuildDB.h"

#include "engine/base/Error.h"

namespace pelor {

void ZMGGuildDB::updateGuildDB(const Ref<ZMGGuildDB>& db) {
  if (db->GuildId != GuildId) throw Error("不能替换");
  Hp = db->Hp;
  MaxHp = db->MaxHp;
  NodeId = db->NodeId;
  StartTime = db->StartTime;
  BetedMoney = db->BetedMoney;
  NextFoeID = db->NextFoeID;
}

}  // namespace pelor
