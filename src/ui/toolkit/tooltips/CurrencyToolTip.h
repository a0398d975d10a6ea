#pragma once

#include "ui/toolkit/tooltips/ToopTipDisplay.h"

namespace pelor {

/// The card of an amount of a currency, or of an item that serves as one.
class CurrencyToolTip : public ToopTipDisplay {
 public:
  /// `type` is one of `Enums::eResourceType_*`; `itemId` only counts for items.
  CurrencyToolTip(int type, int amount, int itemId = 0)
      : type_(type), amount_(amount), itemId_(itemId) {}

 protected:
  void init() override;

 private:
  int type_;
  int amount_;
  int itemId_;
};

}  // namespace pelor
