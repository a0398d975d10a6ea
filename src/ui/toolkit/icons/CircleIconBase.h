#pragma once

#include "ui/toolkit/icons/IconBase.h"

namespace pelor {

/// A round token: a small picture under a ring, with its count in the middle of the lower edge.
class CircleIconBase : public IconBase {
 public:
  static constexpr const char* CIRCLE_ITEM_BACKGROUND = "icon/circle_border";

  CircleIconBase() : IconBase(CIRCLE_ITEM_BACKGROUND) {}

 protected:
  void readData(const Ref<IiconBaseData>& data) override;
  void refreshIcon() override;
  void refreshLabelData() override;
};

}  // namespace pelor
