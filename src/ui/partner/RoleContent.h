#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"
#include "ui/partner/RoleIconCell.h"

namespace pelor::ui::partner {

/// One grid of the hero list, three cells a row. The second grid, of heroes not yet owned, starts
/// with its title. Its height follows its cells.
class RoleContent : public Sprite {
 public:
  static constexpr double Width = 720;

  RoleContent(bool isCalled, RoleIconCell::Tapped tapped)
      : isCalled_(isCalled), tapped_(std::move(tapped)) {}

  /// Rebuilds the grid.
  void setData(const RecordList<Role>& heroes);
  const std::vector<Ref<RoleIconCell>>& cells() const { return cells_; }

  double width() const override { return Width; }
  double height() const override;

 protected:
  void onDispose() override;

 private:
  double top() const;

  bool isCalled_;
  RoleIconCell::Tapped tapped_;
  std::vector<Ref<RoleIconCell>> cells_;
};

}  // namespace pelor::ui::partner
