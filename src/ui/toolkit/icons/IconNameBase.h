#pragma once

#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

/// An item's icon with its name and count written to its right, 5 units past it and centred on it:
/// " name   × count". Its size leaves the text out.
class IconNameBase : public IconBase {
 public:
  explicit IconNameBase(std::string bgUrl = ITEM_BACKGROUND) : IconBase(std::move(bgUrl)) {}

  void setColor(Rgb color) { label_->setColor(color); }
  const Ref<GameLabel>& label() const { return label_; }

 protected:
  void onCreate() override;
  void refreshLabelData() override;
  void layoutContent() override;

 private:
  Ref<GameLabel> label_;
};

}  // namespace pelor
