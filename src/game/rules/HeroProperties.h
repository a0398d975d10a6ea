#pragma once

#include <span>

#include "game/records/ObjBase.h"
#include "game/rules/GameUtil.h"

namespace pelor {

class PlayerEquipmentDB;
class Role;

/// A hero's properties, added up from all their sources and not yet converted. A sum stops at 0
/// after each single addition, so the order of the sources is part of the result.
class HeroProperties {
 public:
  /// With the account-wide equipment that every hero wears, and the hero's fate partner, if it is
  /// owned. Throws `Error` if a row is missing or names an unknown property.
  HeroProperties(Role& hero, std::span<const int> spellLevels, int mountLevel,
                 const RecordList<PlayerEquipmentDB>& accountEquipment, const Role* fatePartner);

  const PropVector& total() const { return total_; }
  /// The shares of two of the sources.
  const PropVector& equipment() const { return equipment_; }
  const PropVector& talents() const { return talents_; }

 private:
  void add(int id, int value) { GameUtil::appendProp(total_, id, value); }
  void addMount(int mountLevel);
  void addPassiveSpells(std::span<const int> spellLevels);
  void addGems();
  void addPlayerEquipment(const RecordList<PlayerEquipmentDB>& accountEquipment);
  void addEquipment();
  void addTalents();
  void addFatePartner(const Role* partner);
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
