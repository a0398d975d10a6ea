#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class LineUpStrip;
class MineralResDB;
}  // namespace pelor

namespace pelor::ui::mines {

/// The tooltip of a mine's occupying heroes, from the team's last entry to its first.
class MineralRolePane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 398;
  static constexpr double Height = 90;

  explicit MineralRolePane(Ref<MineralResDB> mine);
  ~MineralRolePane() override;

  const Ref<LineUpStrip>& strip() const { return strip_; }

 protected:
  void addToStageHandler() override;

 private:
  Ref<MineralResDB> mine_;
  Ref<LineUpStrip> strip_;
};

}  // namespace pelor::ui::mines
