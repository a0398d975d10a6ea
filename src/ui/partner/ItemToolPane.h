#pragma once

#include <string>

#include "ui/toolkit/items/TooltipBase.h"

namespace pelor {
class GameButton;
}

namespace pelor::ui::partner {

/// The panel of an equipment tooltip: the item for its hero, the level it needs, and one button.
class ItemToolPane : public TooltipBase {
 public:
  void show(Ref<ItemDB> item, Ref<Role> role, std::string label);
  /// Empty before `show`.
  Ref<GameButton> button() const;

  Callback<void()> onButton;

 protected:
  void buttonClick(int position) override;
  void onDispose() override;
};

}  // namespace pelor::ui::partner
