#pragma once

#include <cstdint>

#include "engine/display/text/TextFormat.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {

class IconLabel;

/// What a `ResIconLabel` shows, and how.
struct ResourceAmount {
  /// One of `Enums::eResourceType_*`.
  int type = 0;
  /// Only for items.
  int itemId = 0;
  std::int64_t count = 0;
  Rgb color = kWhite;
  /// Puts a multiplication sign before the amount.
  bool showTimes = false;
  Rgb notEnoughColor = 0xFF0000;
};

/// The icon of a currency or an item with an amount: a fixed one, the player's balance, or a price
/// that turns red while the player cannot pay it.
class ResIconLabel : public SpriteButton {
 public:
  explicit ResIconLabel(const ResourceAmount& amount);
  ~ResIconLabel() override;

  std::int64_t count() const { return amount_.count; }
  void setCount(std::int64_t count);
  int resType() const { return amount_.type; }
  void setResType(int type) { refeashValue(type, amount_.itemId); }
  void refeashValue(int type, int itemId);

  void setColor(Rgb color);
  void setGap(int gap);
  void setIconScale(double scale);
  void labWidth(double width, TextAlign align = TextAlign::Left);
  /// Centres icon and amount within the width.
  void setWidth(double width) override;

  /// From now on shows the player's balance.
  void addEventHandler();
  /// From now on, or no longer, holds the amount against the balance.
  void setCompareWithTotal(bool compares);
  /// Reads the balance now.
  void upateValue();

  const Ref<IconLabel>& iconLabel() const { return iconLabel_; }

 protected:
  void onCreate() override;

 private:
  void stopListening();
  void show();

  ResourceAmount amount_;
  Ref<IconLabel> iconLabel_;
  Weak<EventDispatcher> source_;
  std::int64_t total_ = 0;
  bool isCompareWithTotal_ = false;
};

/// The same on a framed plate.
class ResPane : public ResIconLabel {
 public:
  explicit ResPane(int type, int itemId = 0, int count = 0, Rgb color = 0xE9B500)
      : ResIconLabel({type, itemId, count, color}) {}

 protected:
  void onCreate() override;
};

}  // namespace pelor
