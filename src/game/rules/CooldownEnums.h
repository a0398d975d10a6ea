#pragma once

#include <cstdint>

namespace pelor::CooldownEnums {

enum CDGroup : std::int32_t {
  CDGroup_None = 0,
  CDGroup_Spell = 1,        ///< One cooldown for each spell id.
  CDGroup_SpellGlobal = 2,  ///< One that spells share.
};

}  // namespace pelor::CooldownEnums
