#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class ActivityGroupDB;

/// The bonus that an activity group gives in a range of campaign levels.
class ActivityDungeon : public Object {
 public:
  /// The first and the last level id.
  int min = 0;
  int max = 0;
  int groupId = 0;
  Ref<ActivityGroupDB> groupdb;
  /// Experience is doubled if this is above 0.
  int ExpMul = 0;
  /// The bundle of extra drops.
  int RewardId = 0;
};

}  // namespace pelor
