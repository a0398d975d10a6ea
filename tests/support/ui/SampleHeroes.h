#pragma once

#include "game/records/Role.h"

namespace pelor::test {

// Heroes of the sample world.
inline constexpr int brannoc = 101;
inline constexpr int maelis = 102;
inline constexpr int tavi = 103;

/// A hero as the server sends it, with its first four spells at level 1.
inline Ref<Role> sampleHero(int id, int level = 1, int stars = 1, int quality = 1) {
  const auto hero = Role::RoleDB(id, 1, level, stars, quality);
  hero->SpellLevels = {1, 1, 1, 1};
  return hero;
}

}  // namespace pelor::test
