/*
 * Answers whose hero stands in a slot: once setGuild has taken an owner from a record, that owner
 * is used, and until then the slot counts as the player's own.
 */
#include "ui/scene/combat/FormationDate.h"

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor {

FormationDate::FormationDate() = default;
FormationDate::~FormationDate() = default;

void FormationDate::setGuild(Ref<GuildMercenaryDB> guild) {
  guild_ = std::move(guild);
  // A null record leaves the hero and the owner as they were.
  if (!guild_) return;
  role_ = guild_->role;
  ownerId_ = guild_->playerId;
}

int FormationDate::roleId() const {
  return role_ ? role_->RoleId.value() : 0;
}

EntityId FormationDate::playerId() const {
  if (ownerId_) return *ownerId_;
  // The player's id is looked up at each call, not stored; it is empty while there is no player.
  const auto data = Global::dataMgr();
  const auto player = data ? data->player() : nullptr;
  return player ? player->entityId : EntityId::Empty;
}

bool FormationDate::playerIsSelf() const {
  const auto data = Global::dataMgr();
  const auto player = data ? data->player() : nullptr;
  if (!ownerId_) return true;
  return player && ownerId_->idString() == player->entityId.idString();
}

bool FormationDate::isSame(const Ref<FormationDate>& other) const {
  if (!role_ || !other || !other->role_) return false;
  // Compares ids, not objects, so two slots holding different Role objects can still be the same.
  return playerId().idString() == other->playerId().idString() && roleId() == other->roleId();
}

}  // namespace pelor
