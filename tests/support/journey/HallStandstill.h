#pragma once

#include "engine/base/Ref.h"

namespace pelor::ui::hall {
class HallScene;
}  // namespace pelor::ui::hall

namespace pelor::test {

/// Holds the town's scene where it stands while it lives: the walkers start no stroll and take no
/// step, and nothing of the scene's own moves, while its overlay, the pop-ups and the windows over
/// it go on. Pictures taken meanwhile differ only by what those do, whatever the walkers happened
/// to be about. What the scene was held by already, it stays held by.
class HallStandstill {
 public:
  HallStandstill();
  ~HallStandstill();
  HallStandstill(const HallStandstill&) = delete;
  HallStandstill& operator=(const HallStandstill&) = delete;

 private:
  Weak<ui::hall::HallScene> hall_;
  bool sceneWasRunning_ = false;
  bool walkersWereRunning_ = false;
};

}  // namespace pelor::test
