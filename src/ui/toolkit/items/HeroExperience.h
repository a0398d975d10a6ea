#pragma once

#include <cstdint>

namespace pelor {

class Role;

/// How far a hero has come, or would come.
struct HeroExperience {
  int level = 0;
  int exp = 0;
  /// Whether some experience was more than the player's own level allows a hero to take.
  bool overflows = false;

  static HeroExperience of(const Role& hero);
  /// Where `gain` more would take the hero. What overflows leaves a full bar at the highest level.
  static HeroExperience after(const Role& hero, std::int64_t gain);

  /// Whether no more can be taken until the player's level has risen.
  bool isAtCap() const;
  /// Of the way to the next level.
  double fraction() const;
};

}  // namespace pelor
