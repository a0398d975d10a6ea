#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

class Role;
struct SheetSpellData;

/// One of a hero's spell slots: four that its quality unlocks, and perhaps a fifth that awakening
/// does. It reads the hero anew at every call, and throws `Error` where it has to read a missing
/// row.
class SpellData {
 public:
  static constexpr int AwakeningSlot = 5;

  /// How many spell points the player can hold; 0 for a VIP level that the sheet lacks.
  static int maxCount();
  static std::vector<SpellData> getSpellList(const Ref<Role>& hero);
  static int getSpellNeedQuality(int index);
  /// The slot that the hero's present quality has unlocked, if any.
  static std::optional<SpellData> getQualitySpell(const Ref<Role>& hero);

  const Ref<Role>& role() const { return role_; }
  /// From 1.
  int index() const { return index_; }
  int id() const;
  Row<SheetSpellData> mode() const;
  std::string url() const;

  /// An ordinary slot is at least at level 1: a stored 0 of an open slot is raised to that in the
  /// hero's record, and a locked slot's is left as it is.
  int level() const;
  /// The levels that the hero's stars add, now and at the end of the star level before.
  int addLevel() const;
  int oldAddLevel() const;

  bool isLock() const;
  int needMaxQuantly() const { return getSpellNeedQuality(index_); }
  std::string needQualityName() const;

  /// The highest level that the hero's own level allows.
  int maxUpdataLevel() const;
  bool canUpLevel() const { return level() < maxUpdataLevel(); }
  /// The silver that the next level costs.
  int needMoney() const;

  bool operator==(const SpellData&) const = default;

 private:
  SpellData(Ref<Role> role, int index) : role_(std::move(role)), index_(index) {}

  Ref<Role> role_;
  int index_;
};

}  // namespace pelor
