#pragma once

#include <map>

#include "engine/base/EventType.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace pelor {

class BuffDB;
class UnitData;

/// A unit's current buffs, one for each buff id, with `GameEvent::BUFF_ADDED`, `BUFF_REMOVED`,
/// `BUFF_UPDATED` and `BUFF_TIMES_UPDATED` on the unit, and the size that they give the figure.
///
/// The unit owns it and is held weakly from here: without the unit nothing is announced. A buff
/// whose `Model` row is missing counts for nothing.
class BuffManager : public Object {
 public:
  explicit BuffManager(UnitData* unit);
  ~BuffManager() override;

  /// By buff id.
  const std::map<int, Ref<BuffDB>>& buffAll() const { return buffAll_; }

  /// Replaces a buff of the same id.
  void addBuff(const Ref<BuffDB>& buff);
  /// Announces the removal also when there was no such buff.
  void removeBuff(int buffId);
  /// One announcement for each buff.
  void removeBuffAll();
  /// Adds the buff when it is absent.
  void updateBuff(const Ref<BuffDB>& buff);
  /// Sets the stack count of a buff that the unit carries; otherwise nothing.
  void updateBuffTimes(int buffId, int times);

  /// The size factor of the figure: 1, plus a hundredth of each point that buffs add. A buff
  /// whose row's `Scale` is a percentage other than 0 and 100 adds its difference from 100; one
  /// whose row's `effShow` is 4 adds its stacks times `effShowArg`.
  double getScale() const;
  /// Whether a buff's row has this `effShow`.
  bool hasEffShow(int effShow) const;

 protected:
  void onDispose() override;

 private:
  void announce(EventType type, Value data) const;

  Weak<UnitData> unit_;
  std::map<int, Ref<BuffDB>> buffAll_;
};

}  // namespace pelor
