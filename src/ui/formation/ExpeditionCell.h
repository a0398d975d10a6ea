#pragma once

#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class ExpeditionIcon;
}

namespace pelor::ui::formation {

/// An own hero in the line-up of a mode whose heroes carry their state: its icon shows the hit
/// points and energy left in the run, or the fallen mark. A fallen hero ignores taps.
class ExpeditionCell : public CellOf<FormationDate> {
 public:
  static constexpr double Side = 75;

  ExpeditionCell();
  ~ExpeditionCell() override;

  double width() const override { return Side; }
  double height() const override { return Side; }

  const Ref<ExpeditionIcon>& icon() const { return icon_; }
  bool isDead() const { return isDead_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<ExpeditionIcon> icon_;
  bool isDead_ = false;
};

}  // namespace pelor::ui::formation
