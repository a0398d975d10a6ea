/*
 * Stores cooldown records by group and id and dispatches their start and removal on the unit.
 * Nothing here runs on a timer: isCoolingdown compares a record's end with the clock when asked,
 * so an expired record stays, without an event, until clearCooldown or disposal.
 */
#include "ui/scene/unit/CoolDownManager.h"

#include "game/data/GameEvent.h"
#include "game/data/common/Clock.h"
#include "ui/scene/unit/CoolDown.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {

CoolDownManager::CoolDownManager(UnitData* unit) : unit_(unit) {}

CoolDownManager::~CoolDownManager() = default;

void CoolDownManager::onDispose() {
  groups_.clear();
  Object::onDispose();
}

void CoolDownManager::addCooldown(int groupId, int cdId, double start, int duration) {
  // Creates an empty entry when there is none, which the test below tells from an existing record.
  auto& record = groups_[groupId][cdId];
  if (record) {
    record->groupId = groupId;
    record->cdId = cdId;
    record->set(start, duration);
  } else {
    record = make<CoolDown>(groupId, cdId, start, duration);
  }
  // A reference of its own, because a listener may clear this cooldown during the dispatch and
  // leave `record` dangling.
  const Ref<CoolDown> added = record;
  if (const auto unit = unit_.lock()) unit->dispatch(GameEvent::CD_ADDED, added);
}

void CoolDownManager::clearCooldown(int groupId, int cdId) {
  const auto group = groups_.find(groupId);
  if (group == groups_.end()) return;
  const auto found = group->second.find(cdId);
  if (found == group->second.end()) return;
  // Kept past the erase, so the event can still carry the record.
  const Ref<CoolDown> removed = found->second;
  group->second.erase(found);
  if (const auto unit = unit_.lock()) unit->dispatch(GameEvent::CD_REMOVED, removed);
}

bool CoolDownManager::isCoolingdown(int groupId, int cdId) const {
  const auto record = cooldown(groupId, cdId);
  // The end itself no longer counts: a start of 1000 with 500 ms runs at 1499 but not at 1500. A
  // NaN end compares false.
  return record && Common::now() < record->expireTime;
}

Ref<CoolDown> CoolDownManager::cooldown(int groupId, int cdId) const {
  const auto group = groups_.find(groupId);
  if (group == groups_.end()) return nullptr;
  const auto found = group->second.find(cdId);
  return found == group->second.end() ? nullptr : found->second;
}

}  // namespace pelor
