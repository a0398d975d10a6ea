#pragma once

#include <limits>
#include <optional>

#include "engine/base/Object.h"

namespace pelor {

/// One cooldown of a unit. Times are ms of the server-aligned clock; without a start, `start` and
/// `expireTime` are NaN, so the cooldown never counts as running.
class CoolDown : public Object {
 public:
  static constexpr int CD_GROUP_SPELL = 1;
  static constexpr int CD_GROUP_SPELL_GLOBAL = 2;

  CoolDown(int groupId, int cdId, std::optional<double> start = std::nullopt, int duration = 0)
      : groupId(groupId), cdId(cdId) {
    set(start.value_or(std::numeric_limits<double>::quiet_NaN()), duration);
  }

  void set(double startTime, int durationMs) {
    start = startTime;
    duration = durationMs;
    expireTime = startTime + durationMs;
  }

  int groupId;
  int cdId;
  double start = 0;
  int duration = 0;
  double expireTime = 0;
};

}  // namespace pelor
