#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "game/data/EntityId.h"

namespace pelor {

class GuildMercenaryDB;
class Role;

/// One slot of a line-up: a hero the player owns, or one hired from a member of the guild.
class FormationDate : public Object {
 public:
  FormationDate();
  ~FormationDate() override;

  const Ref<Role>& role() const { return role_; }
  void setRole(Ref<Role> role) { role_ = std::move(role); }
  const Ref<GuildMercenaryDB>& guild() const { return guild_; }
  /// Also takes the record's hero and owner.
  void setGuild(Ref<GuildMercenaryDB> guild);

  /// 0 without a hero.
  int roleId() const;
  /// The mercenary's owner, or the player.
  EntityId playerId() const;
  bool playerIsSelf() const;
  /// The same hero of the same owner. False when either has no hero.
  bool isSame(const Ref<FormationDate>& other) const;

  /// The place on the formation stage, or -1.
  int index = -1;

 private:
  Ref<Role> role_;
  Ref<GuildMercenaryDB> guild_;
  std::optional<EntityId> ownerId_;
};

}  // namespace pelor
