#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class PlayerEquipmentDB;

/// Announces that a piece of the player's equipment has risen a level. Show it as a tooltip.
class UpdateEquipSuccess : public ScaleDisplayObjectAnimatable {
 public:
  /// Without a piece, a question mark stands for its name.
  explicit UpdateEquipSuccess(Ref<PlayerEquipmentDB> equipdb = nullptr)
      : ScaleDisplayObjectAnimatable(440, 220), equipdb_(std::move(equipdb)) {}

 protected:
  void addToStageHandler() override;

 private:
  Ref<PlayerEquipmentDB> equipdb_;
};

}  // namespace pelor
