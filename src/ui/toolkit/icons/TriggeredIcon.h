#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor {

/// An icon that can be tapped. Unless it has a `callBackFun`, a tap opens its record's tooltip.
///
///     add<TriggeredIcon>({.x = 20, .y = 8})->setData(reward);
///     add<TriggeredIcon>({.x = 99, .y = 8}, make<RoleIcon>())->setData(hero);
class TriggeredIcon : public SpriteButton {
 public:
  explicit TriggeredIcon(Ref<IconBase> icon = make<IconBase>()) : itemIcon_(std::move(icon)) {}

  /// For the settings that are not repeated here.
  const Ref<IconBase>& itemIcon() const { return itemIcon_; }

  const Ref<IiconBaseData>& data() const { return itemIcon_->data(); }
  virtual void setData(Ref<IiconBaseData> data) { itemIcon_->setData(std::move(data)); }
  void setScaleOff(double scale) { itemIcon_->setScaleOff(scale); }

  double width() const override { return itemIcon_->width(); }
  double height() const override { return itemIcon_->height(); }
  double maxWidth() const { return itemIcon_->maxWidth(); }
  double maxHeight() const { return itemIcon_->maxHeight(); }

  /// Gets the record shown, which may be absent.
  Callback<void(Ref<IiconBaseData>)> callBackFun;

 protected:
  virtual void triggeredHander();

  void onCreate() override;
  void onDispose() override;

 private:
  Ref<IconBase> itemIcon_;
};

}  // namespace pelor
