#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class GameLabel;

/// The band of `DrawThreeLine` with a text in markup that can change.
class LaceBg : public Control {
 public:
  LaceBg(int width, int height, Rgb color = AssetsPack::LACEBG_COLOR_RED);
  ~LaceBg() override;

  void setText(std::string text) { change(text_, std::move(text), Invalid::Data); }
  void setTextSize(int size) { change(textSize_, size, Invalid::Data); }

 protected:
  void onCreate() override;
  void draw() override;

 private:
  Size bandSize_;
  Rgb color_;
  std::string text_;
  int textSize_ = AssetsPack::lable_size2;
  Ref<GameLabel> label_;
};

}  // namespace pelor
