#pragma once

#include <map>
#include <optional>

#include "game/records/ObjBase.h"

namespace pelor {

class RoleDyncDB;

/// The hit points and energy that the player's heroes carry from one fight of a mode to the next.
class CarriedStates {
 public:
  /// By role id. Missing, which is not the same as empty, as long as nothing has touched it.
  using Map = std::optional<std::map<int, Ref<RoleDyncDB>>>;

  /// The `HpRate` of an unhurt hero.
  static constexpr int FullHp = 10000;

  const Map& map() const { return map_; }
  /// Heroes that `states` does not name keep theirs.
  void merge(const RecordList<RoleDyncDB>& states);
  /// Holds `states` alone: heroes that it does not name count as unhurt again.
  void replace(const RecordList<RoleDyncDB>& states) {
    clear();
    merge(states);
  }
  /// Leaves the map present and empty.
  void clear() { map_.emplace(); }
  /// A hero without a state is given one with full hit points and energy.
  Ref<RoleDyncDB> stateOf(int roleId);
  bool isAnyHurt() const;

 private:
  Map map_;
};

}  // namespace pelor
