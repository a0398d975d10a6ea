#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/records/GuildDD.h"
#include "game/records/GuildMemberDB.h"

namespace pelor::ui::guild {

/// What the guild window hands the rows of its member list, as the list's argument.
struct MemberList {
  /// The player's position as the last member list showed it; 0 before.
  int ownPosition = 0;
  /// Asks for the guild's information and members again.
  Callback<void()> refresh;
  /// The records that the rows show.
  RecordList<GuildMemberDB> members;
  /// The guild shown.
  Ref<GuildDD> guild;
};

/// The name of a guild position; the empty text for a number that names none.
std::string positionName(int position);

/// Online members first, then by rank; the order among equals is kept.
void sortMembers(RecordList<GuildMemberDB>& members);

}  // namespace pelor::ui::guild
