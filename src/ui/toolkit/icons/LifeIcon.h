#pragma once

#include "ui/toolkit/icons/IconBase.h"

namespace pelor {

/// A life stone's icon, with its level in place of a count. Any other record is a fault.
class LifeIcon : public IconBase {
 public:
  explicit LifeIcon(std::string bgUrl = ITEM_BACKGROUND) : IconBase(std::move(bgUrl)) {}

  /// Empty without a stone, and for a stone whose level cannot be read.
  const std::string& level() const { return level_; }
  void setLevel(std::string level) { change(level_, std::move(level), INVALIDATION_FLAG_TEXT); }

 protected:
  void readData(const Ref<IiconBaseData>& data) override;
  void refreshLabelData() override { showLevelGlyphs(level_); }

 private:
  std::string level_;
};

}  // namespace pelor
