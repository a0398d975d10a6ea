#pragma once

#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

class IntInt;
struct SheetAchievementData;

/// An achievement whose reward is not yet taken. It reads the model's own pair of id and progress,
/// so it is always current. What it computes throws `Error` if the id has no row.
class AchievementInfo : public Object {
 public:
  explicit AchievementInfo(const Ref<IntInt>& info) { setInfo(info); }

  const Ref<IntInt>& info() const { return info_; }
  void setInfo(const Ref<IntInt>& info);
  Row<SheetAchievementData> sheet() const { return sheet_; }

  /// The tab that lists it.
  int type() const;
  /// The progress to show: a count towards `targetNum`, not a percentage.
  int percent() const;
  int targetNum() const;
  bool iscomplete() const { return percent() >= targetNum(); }

 private:
  Ref<IntInt> info_;
  Row<SheetAchievementData> sheet_;
};

}  // namespace pelor
