#pragma once

#include "game/records/LifeDB.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

/// A life stone won on the gamble board or in a box: its icon, name, level and values, on a frame
/// as high as its lines.
class LifeGambleToopTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 350;

  explicit LifeGambleToopTip(Ref<LifeDB> life);
  ~LifeGambleToopTip() override;

 protected:
  void addToStageHandler() override;

 private:
  Ref<LifeDB> life_;
};

}  // namespace pelor
