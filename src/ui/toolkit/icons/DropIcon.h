#pragma once

#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor {

/// The icon of a drop, with a red dot if it is equipment that a hero could put on at once.
class DropIcon : public TriggeredIcon {
 public:
  void setData(Ref<IiconBaseData> data) override;

 private:
  Ref<Image> dot_;
};

}  // namespace pelor
