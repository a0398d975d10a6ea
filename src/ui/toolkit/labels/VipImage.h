#pragma once

#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {

/// A VIP level in pictures: "v" followed by its digits. It draws once all of them have loaded.
class VipImage : public ImageNumbers {
 public:
  VipImage();

  /// Setting the level shown changes nothing.
  void setNum(int level) override;
};

}  // namespace pelor
