#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {

class CoolDown;
class UnitData;

/// A unit's cooldowns by group and id, with `GameEvent::CD_ADDED` and `CD_REMOVED` on the unit.
/// Records stay until they are cleared. The unit owns it and is held weakly from here.
class CoolDownManager : public Object {
 public:
  explicit CoolDownManager(UnitData* unit);
  ~CoolDownManager() override;

  /// `start` is in ms of the server-aligned clock. A cooldown that exists is updated in place.
  void addCooldown(int groupId, int cdId, double start, int duration);
  /// Nothing when there is no such cooldown.
  void clearCooldown(int groupId, int cdId);
  /// Whether the cooldown exists and `Common::now` is before its end.
  bool isCoolingdown(int groupId, int cdId) const;
  /// The record, or an empty `Ref`.
  Ref<CoolDown> cooldown(int groupId, int cdId) const;

 protected:
  void onDispose() override;

 private:
  Weak<UnitData> unit_;
  std::map<int, std::map<int, Ref<CoolDown>>> groups_;
};

}  // namespace pelor
