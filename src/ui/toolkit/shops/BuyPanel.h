#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "ui/toolkit/items/TooltipBase.h"

namespace pelor {

/// The item panel of a shop's goods in its buy pop-up, whose one button buys it.
class BuyPanel : public TooltipBase {
 public:
  explicit BuyPanel(Callback<void()> buy) : buy_(std::move(buy)) {}

  const std::vector<Ref<GameButton>>& buttons() const { return buttonList(); }

 protected:
  void buttonClick(int position) override {
    if (position == 0 && buy_) buy_();
  }
  void onDispose() override {
    buy_ = nullptr;
    TooltipBase::onDispose();
  }

 private:
  Callback<void()> buy_;
};

}  // namespace pelor
