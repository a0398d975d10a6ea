/*
 * Names guild positions 1 to 4 and orders member records in place.
 */
#include "ui/guild/MemberList.h"

#include <algorithm>
#include <tuple>

#include "game/data/Enums.h"

namespace pelor::ui::guild {

std::string positionName(int position) {
  return position >= 1 && position <= 4 ? Enums::GuildPositionText(position) : "";
}

void sortMembers(RecordList<GuildMemberDB>& members) {
  // The sort key dereferences every record, so nulls must go first.
  std::erase(members, nullptr);
  // false sorts before true: LastGameTime 0 with position 3 precedes LastGameTime 500 with
  // position 1.
  std::ranges::stable_sort(members, std::less{}, [](const Ref<GuildMemberDB>& member) {
    return std::tuple(member->LastGameTime != 0, member->Position.value());
  });
}

}  // namespace pelor::ui::guild
