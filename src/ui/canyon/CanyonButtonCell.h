#pragma once

#include "engine/controls/Control.h"
#include "ui/canyon/CanyonInfo.h"

namespace pelor {
class GameButton;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::canyon {

/// One dice button with its price in gold beneath, unless the throw is free.
///
/// Events: `Triggered` with the cell's `CanyonInfo`, on a tap of its button.
class CanyonButtonCell : public Control {
 public:
  static constexpr double Width = 150;

  explicit CanyonButtonCell(int type) : info_(CanyonInfo::of(type)) {}

  int type() const { return info_.type; }
  const CanyonInfo& info() const { return info_; }
  void setEnabled(bool enabled) override;
  const Ref<GameButton>& button() const { return button_; }

 protected:
  void initialize() override;

 private:
  CanyonInfo info_;
  Ref<GameButton> button_;
  Ref<ResIconLabel> price_;
};

}  // namespace pelor::ui::canyon
