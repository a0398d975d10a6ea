#pragma once

#include "game/model/heroes/SpellData.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::partner {

/// A spell's name and level, its description and, for an open slot, what its present level does.
/// Its height follows the texts.
class SpellTooltip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 350;

  explicit SpellTooltip(SpellData slot)
      : ScaleDisplayObjectAnimatable(Width, 100), slot_(std::move(slot)) {}

  double height() const override { return height_; }

 protected:
  void addToStageHandler() override;

 private:
  SpellData slot_;
  double height_ = 100;
};

}  // namespace pelor::ui::partner
