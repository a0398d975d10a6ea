#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::wonderful {

class WonderfulItem;

/// Every listed daily quest of the server that shares the argument's counter group, each with its
/// progress, rewards and button, in the order of the merged list. Without an argument it shows its
/// frame.
class WonderfulParticular : public GameWindows {
 public:
  static constexpr double Width = 700;
  static constexpr double Height = 425;

  WonderfulParticular() : GameWindows(Width, Height) {}

  const std::vector<Ref<WonderfulItem>>& items() const { return items_; }

 protected:
  void initialize() override;

 private:
  std::vector<Ref<WonderfulItem>> items_;
};

}  // namespace pelor::ui::wonderful
