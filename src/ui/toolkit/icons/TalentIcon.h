#pragma once

#include <string>

#include "ui/toolkit/icons/IconBase.h"

namespace pelor {

/// The icon of a hero's talent, with its level in the top left corner.
class TalentIcon : public IconBase {
 public:
  explicit TalentIcon(std::string bgUrl = TALENT_BACKGROUND) : IconBase(std::move(bgUrl), 60, 74) {}

  /// Empty without a talent.
  const std::string& level() const { return level_; }
  void setLevel(std::string level) { change(level_, std::move(level), INVALIDATION_FLAG_TEXT); }

 protected:
  void readData(const Ref<IiconBaseData>& data) override;
  void refreshLabelData() override { showLevelGlyphs(level_); }
  void layoutContent() override;

 private:
  std::string level_;
};

}  // namespace pelor
