#pragma once

#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class TriggeredIcon;
}

namespace pelor::ui::formation {

/// An own hero in the formation window's list, marked and greyed while it stands on the stage. A
/// tap puts it on the stage or takes it off.
class RoleIconCell : public CellOf<FormationDate> {
 public:
  static constexpr double Side = 75;

  RoleIconCell();
  ~RoleIconCell() override;

  double width() const override { return Side; }
  double height() const override { return Side; }

  const Ref<TriggeredIcon>& icon() const { return icon_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<TriggeredIcon> icon_;
};

}  // namespace pelor::ui::formation
