#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/items/TooltipBase.h"

namespace pelor::ui::partner {

/// The material's panel for a hero, with the one button that sets the gem in.
class GemToolPane : public TooltipBase {
 public:
  void show(Ref<ItemDB> item, Ref<Role> role, Callback<void()> beset);
  /// Empty before `show`.
  Ref<GameButton> button() const;

 protected:
  void buttonClick(int position) override;
  void onDispose() override;

 private:
  Callback<void()> beset_;
};

}  // namespace pelor::ui::partner
