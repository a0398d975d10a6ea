#pragma once

#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::ui::partner {

/// The level-up button of a spell row. Looking disabled, it stays enabled and reports its taps,
/// so that the row can say why the spell goes no higher.
class SpellCellUpButton : public GameImageButton {
 public:
  bool looksEnabled() const { return looksEnabled_; }
  void setLooksEnabled(bool enabled);

 protected:
  void setCurrentState(ButtonState state) override;
  void refreshIcon() override;

 private:
  bool looksEnabled_ = true;
};

}  // namespace pelor::ui::partner
