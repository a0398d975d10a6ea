/*
 * Keeps a unit's buffs in a map by id and announces changes through the unit. The map is changed
 * before the event goes out, so listeners already see the new state. The size factor and the
 * effShow test are worked out from the map on each call, so there is no cached result to refresh.
 */
#include "ui/scene/unit/BuffManager.h"

#include <utility>
#include <vector>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/records/BuffDB.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr int kNormalScale = 100;

}  // namespace

BuffManager::BuffManager(UnitData* unit) : unit_(unit) {}

BuffManager::~BuffManager() = default;

void BuffManager::onDispose() {
  // Drops the buffs without announcing removals, unlike removeBuffAll.
  buffAll_.clear();
  Object::onDispose();
}

void BuffManager::addBuff(const Ref<BuffDB>& buff) {
  if (!buff) return;
  buffAll_[buff->Id] = buff;
  announce(GameEvent::BUFF_ADDED, buff);
}

void BuffManager::removeBuff(int buffId) {
  buffAll_.erase(buffId);
  announce(GameEvent::BUFF_REMOVED, buffId);
}

void BuffManager::removeBuffAll() {
  std::vector<int> ids;
  // The ids are copied first, because removeBuff erases from the map and its listeners may change
  // it too, which would break a loop over the map itself.
  for (const auto& [id, buff] : buffAll_) ids.push_back(id);
  for (const int id : ids) removeBuff(id);
}

void BuffManager::updateBuff(const Ref<BuffDB>& buff) {
  if (!buff) return;
  buffAll_[buff->Id] = buff;
  announce(GameEvent::BUFF_UPDATED, buff);
}

void BuffManager::updateBuffTimes(int buffId, int times) {
  const auto found = buffAll_.find(buffId);
  if (found == buffAll_.end()) return;
  // Written into the shared record, so other holders of this buff see the new count as well.
  found->second->Times = times;
  announce(GameEvent::BUFF_TIMES_UPDATED, {});
}

double BuffManager::getScale() const {
  bool contributes = false;
  double points = 0;
  for (const auto& [id, buff] : buffAll_) {
    const auto& row = buff->Model;
    if (!row) continue;
    if (row->Scale != 0 && row->Scale != kNormalScale) {
      contributes = true;
      // A row with Scale 120 adds 20 points; a BIG row with argument 10 and 3 stacks adds 30.
      // Together they give 1 + 50 / 100 = 1.5.
      points += row->Scale - kNormalScale;
    }
    if (row->effShow == Enums::BuffEffShowType_BIG) {
      contributes = true;
      points += static_cast<double>(buff->Times) * toInt32(parseNumber(row->effShowArg));
    }
  }
  return contributes ? 1 + points / 100 : 1;
}

bool BuffManager::hasEffShow(int effShow) const {
  for (const auto& [id, buff] : buffAll_) {
    if (buff->Model && buff->Model->effShow == effShow) return true;
  }
  return false;
}

void BuffManager::announce(EventType type, Value data) const {
  if (const auto unit = unit_.lock()) unit->dispatch(type, std::move(data));
}

}  // namespace pelor
