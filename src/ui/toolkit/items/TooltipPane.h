#pragma once

#include "ui/toolkit/items/TooltipBase.h"

namespace pelor {

/// The item panel that follows its item in the bag. A change there brings back the plain offer to
/// sell, whatever hero and model the panel was given.
class TooltipPane : public TooltipBase {
 protected:
  void onCreate() override;

 private:
  void onBagChanged(const Event& event);
};

}  // namespace pelor
