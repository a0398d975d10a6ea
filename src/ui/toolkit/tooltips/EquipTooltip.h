#pragma once

#include "ui/toolkit/tooltips/ToopTipDisplay.h"

namespace pelor {

class ItemDB;

/// The card of an item that is a reward or a link in the chat. It has no buttons, so a tap beside
/// it closes it, also where it is shown as a plain pop-up.
class EquipTooltip : public ToopTipDisplay {
 public:
  explicit EquipTooltip(Ref<ItemDB> item) : item_(std::move(item)) {}

  bool closesOnOverlayTap() const override { return true; }

 protected:
  void init() override;

 private:
  void addHeading(bool isEquipment);
  void addProperties();

  Ref<ItemDB> item_;
};

}  // namespace pelor
