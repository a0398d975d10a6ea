#pragma once

#include <vector>

#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"

namespace pelor {

class LifeDB;
class Role;

/// The player's bag of life stones, which is `Player::LifeList`, and the stones that heroes wear.
/// Stones never stack and are told apart by their record; the server knows one by its position in
/// the bag. Screens send the requests, and repeat here what the server has accepted.
///
/// Announces every change as `UPDATE_LIFE`.
class LifeManager : public ModelManager {
 public:
  /// Binds the push. Call it once.
  void init();

  const RecordList<LifeDB>& lifeList() const;
  /// The stones for one slot, counted from 1, without `except`. A negative slot stands for all.
  RecordList<LifeDB> getLifeListByType(int type = -1, const Ref<LifeDB>& except = nullptr) const;
  /// Whether a stone in the bag fits the slot.
  bool checkBagHaveLifeByindex(int index) const;
  /// The position in the bag, or -1.
  int getIndexByLifeDB(const Ref<LifeDB>& life) const;
  /// The positions of those stones that are in the bag.
  std::vector<int> getIndexByLists(const RecordList<LifeDB>& lists) const;
  int getLifeCount(int id) const;

  void removeLifes(const RecordList<LifeDB>& lifes);
  /// The stone also stays in the bag, until the server sends the bag again.
  void roleEquipLife(const Ref<Role>& role, const Ref<LifeDB>& life);
  void roleUnEquipLife(const Ref<Role>& role, const Ref<LifeDB>& life);

 private:
  void setBag(const RecordList<LifeDB>& stones);
};

}  // namespace pelor
