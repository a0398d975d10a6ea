/*
 * Reads and edits the player's bag of stones and the stones on a hero, finding a stone by its
 * record and not by its id. The bag is replaced whole when the server pushes it, and removals in
 * between change the same list in place, so a position taken from it holds only until the next
 * change. An edit is finished, with the hero's properties updated where one is involved, before
 * `UPDATE_LIFE` goes out.
 */
#include "game/model/items/LifeManager.h"

#include <algorithm>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

RecordList<LifeDB>& bag() {
  return Global::dataMgr()->player()->LifeList;
}

}  // namespace

void LifeManager::init() {
  Global::rpc()->handle_UpdateOneBagLife(this, &LifeManager::setBag);
}

void LifeManager::setBag(const RecordList<LifeDB>& stones) {
  bag() = stones;
  announce(GameEvent::UPDATE_LIFE);
}

const RecordList<LifeDB>& LifeManager::lifeList() const {
  return bag();
}

RecordList<LifeDB> LifeManager::getLifeListByType(int type, const Ref<LifeDB>& except) const {
  return filterRecords(bag(), [&](const LifeDB& stone) {
    return &stone != except.get() && (type < 0 || (stone.Model && stone.Model->EquipType == type));
  });
}

bool LifeManager::checkBagHaveLifeByindex(int index) const {
  return std::ranges::any_of(bag(), [index](const auto& stone) {
    return stone && stone->Model && stone->Model->EquipType == index;
  });
}

// Null gives -1 even if the bag has an empty entry, which `find` would match.
int LifeManager::getIndexByLifeDB(const Ref<LifeDB>& life) const {
  const auto& stones = bag();
  const auto found = std::ranges::find(stones, life);
  return life && found != stones.end() ? static_cast<int>(found - stones.begin()) : -1;
}

// Stones outside the bag are skipped, so the result can be shorter than `lists` and need not line
// up with it.
std::vector<int> LifeManager::getIndexByLists(const RecordList<LifeDB>& lists) const {
  std::vector<int> positions;
  for (const auto& stone : lists) {
    if (const int position = getIndexByLifeDB(stone); position >= 0) positions.push_back(position);
  }
  return positions;
}

int LifeManager::getLifeCount(int id) const {
  return static_cast<int>(
      std::ranges::count_if(bag(), [id](const auto& stone) { return stone && stone->Id == id; }));
}

void LifeManager::removeLifes(const RecordList<LifeDB>& lifes) {
  for (const auto& stone : withoutAbsent(lifes)) std::erase(bag(), stone);
  announce(GameEvent::UPDATE_LIFE);
}

void LifeManager::roleEquipLife(const Ref<Role>& role, const Ref<LifeDB>& life) {
  role->LifeList.push_back(life);
  Global::roleMgr()->updatePropByRole(role);
  announce(GameEvent::UPDATE_LIFE);
}

// Takes off the first match only, and does not put the stone in the bag.
void LifeManager::roleUnEquipLife(const Ref<Role>& role, const Ref<LifeDB>& life) {
  auto& worn = role->LifeList;
  if (const auto found = std::ranges::find(worn, life); found != worn.end()) worn.erase(found);
  Global::roleMgr()->updatePropByRole(role);
  announce(GameEvent::UPDATE_LIFE);
}

}  // namespace pelor
