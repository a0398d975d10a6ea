#pragma once

#include <span>

#include "game/rules/GameUtil.h"

namespace pelor {

class Role;

/// A hero's properties, added up from all their sources and not yet converted. A sum stops at 0
/// after each single addition, so the order of the sources is part of the result.
class HeroProperties {
 public:
  /// Reads the account-wide equipment and the fate partner from `Global`. Throws `Error` if a row
  /// is missing or names an unknown property.
  HeroProperties(Role& hero, std::span<const int> spellLevels, int mountLevel);

  const PropVector& total() const { return total_; }
  /// The shares of two of the sources.
  const PropVector& equipment() const { return equipment_; }
  const PropVector& talents() const { return talents_; }

 private:
  void add(int id, int value) { GameUtil::appendProp(total_, id, value); }
  void addMount(int mountLevel);
  void addPassiveSpells(std::span<const int> spellLevels);
  void addGems();
  void addPlayerEquipment();
  void addEquipment();
  void addTalents();
  void addFatePartner();
  void addQuality();
  void addStarGrowth();
  void addLifeStones();
  void addRoleTalents();
  void addAwakening();

  Role& hero_;
  PropVector total_{};
  PropVector equipment_{};
  PropVector talents_{};
};

}  // namespace pelor
