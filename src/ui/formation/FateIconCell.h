#pragma once

#include "game/model/heroes/RoleManager.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
}

namespace pelor::ui::formation {

/// The icon of one fate group that the line-up begins or completes. A tap lists the fates with this
/// one open.
class FateIconCell : public CellOf<RoleManager::FormationFate> {
 public:
  static constexpr double Side = 50;

  double width() const override { return Side; }
  double height() const override { return Side; }

  void TriggeredHander() override;

 protected:
  void commitData() override;

 private:
  Ref<Image> icon_;
};

}  // namespace pelor::ui::formation
