#pragma once

#include "engine/controls/Control.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor::ui::canyon {

/// The board: a picture 2400 wide in three parts, beneath the squares and the avatar that stand
/// on it. A part that fails to load leaves its stretch bare.
class CanyonBg : public Control {
 public:
  static constexpr double Width = 2400;
  static constexpr double Height = 605;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  LatestLoad load_;
};

}  // namespace pelor::ui::canyon
