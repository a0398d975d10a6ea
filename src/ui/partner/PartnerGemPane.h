#pragma once

#include <array>

#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor::ui::partner {

class GemCell;

/// A hero's three gem slots, each set in once and then raised level by level for its material.
/// What an accepted upgrade changes reaches the hero even after the pane has gone; the pane itself
/// redraws, flashes and shows the gain only while it is shown.
class PartnerGemPane : public PartnerPaneBase {
 public:
  PartnerGemPane() = default;
  ~PartnerGemPane() override;

  const std::array<Ref<GemCell>, 3>& cells() const { return _gemList; }

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  std::array<Ref<GemCell>, 3> _gemList;
};

}  // namespace pelor::ui::partner
