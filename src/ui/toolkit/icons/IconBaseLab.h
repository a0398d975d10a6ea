#pragma once

#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

/// An icon with its count, however small, written to its right. Its size leaves the text out.
class IconBaseLab : public IconBase {
 public:
  /// `showX` puts a multiplication sign before the count.
  explicit IconBaseLab(bool showX = true, std::string bgUrl = ITEM_BACKGROUND);

  void setColor(Rgb color) { label_->setColor(color); }
  void setFilterType(FilterType filter) { label_->setFilterType(filter); }

 protected:
  void onCreate() override;
  void refreshLabelData() override;
  void layoutContent() override;

 private:
  bool showX_;
  Ref<GameLabel> label_;
};

}  // namespace pelor
