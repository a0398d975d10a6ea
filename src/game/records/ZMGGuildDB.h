#pragma once

#include "game/records/base/ZMGGuildDBBase.h"

namespace pelor {

/// Where a guild stands in the guild race.
class ZMGGuildDB : public ZMGGuildDBBase {
 public:
  bool isDead() const { return Hp <= 0; }
  /// Takes over a newer state of the same guild. Throws `Error` for another guild.
  void updateGuildDB(const Ref<ZMGGuildDB>& db);
};

}  // namespace pelor
