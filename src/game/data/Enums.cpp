/*
 * Maps integer codes to texts in the player's language. The lists hold functions of Lang and not
 * strings, so a text is fetched at the time of the call and only for the code asked for.
 */
#include "game/data/Enums.h"

#include <initializer_list>
#include <utility>

#include "engine/base/Error.h"
#include "game/data/Lang.h"

namespace pelor::Enums {
namespace {

using Accessor = std::string (*)();

/// A null accessor stands for the empty text.
std::string pickText(std::string_view what, int code, std::initializer_list<Accessor> texts) {
  // A code is its position in the list, so a list of five takes 0 to 4 and throws for 5.
  if (code < 0 || std::cmp_greater_equal(code, texts.size())) {
    throw Error("There is no {} {}", what, code);
  }
  const Accessor text = texts.begin()[code];
  return text ? text() : std::string();
}

}  // namespace

std::string GuildPositionText(int position) {
  return pickText("guild position", position,
                  {nullptr, Lang::Chairman, Lang::ViceChairman, Lang::Official, Lang::Member});
}

std::string EquipmentTypeNames(int slot) {
  return pickText("equipment slot", slot,
                  {Lang::Weapon, Lang::Head, Lang::Shoulder, Lang::Chest, Lang::Legs, Lang::Shoes});
}

std::string CLASS_NAME(int heroClass) {
  // The nulls keep the later classes at their codes: 0, 2 and 3 give an empty text, 4 gives
  // Class_Soldier, and 14 throws.
  return pickText(
      "hero class", heroClass,
      {nullptr, Lang::Class_Master, nullptr, nullptr, Lang::Class_Soldier, Lang::Class_Paladin,
       Lang::Class_DeathRider, Lang::Class_Robbers, Lang::Class_Hunter, Lang::Class_Warlock,
       Lang::Class_Shaman, Lang::Class_Druid, Lang::Class_Pastor, Lang::Class_Magebane});
}

std::optional<SoulStoneInfo> SoulStoneInfos(int kind) {
  switch (kind) {
    case 0:
      return SoulStoneInfo{Lang::SoulStone(), Lang::SoulStone_Tip()};
    case 1:
      return SoulStoneInfo{Lang::AllSoulStone(), Lang::AllSoulStone_Tip()};
    case 3:
      return SoulStoneInfo{Lang::Item_Senior_Stone(), Lang::Item_Senior_Tip()};
    // Kind 2 ends here, as do unknown kinds: unlike the lists above, this does not throw.
    default:
      return std::nullopt;
  }
}

}  // namespace pelor::Enums
