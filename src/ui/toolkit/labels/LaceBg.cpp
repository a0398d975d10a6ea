/*
 * Draws a fixed band at creation and centres a text on it at each `draw`. The label is made when
 * there is first a text to show, and is then kept.
 */
#include "ui/toolkit/labels/LaceBg.h"

#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

LaceBg::LaceBg(int width, int height, Rgb color)
    : bandSize_{static_cast<double>(width), static_cast<double>(height)}, color_(color) {}

LaceBg::~LaceBg() = default;

void LaceBg::onCreate() {
  Control::onCreate();
  setSize(bandSize_.width, bandSize_.height);
  add<DrawThreeLine>(width(), height(), color_);
}

void LaceBg::draw() {
  if (!label_) {
    if (text_.empty()) return;
    label_ = add<GameLabel>(
        {.width = bandSize_.width}, "",
        LabelStyle{.color = AssetsPack::LABEL_YELLOW, .align = TextAlign::Center, .html = true});
  }
  label_->setFontSize(textSize_);
  label_->setText(text_);
  // The height must be measured after the new size and text are set. A label 20 high in a band of
  // 30 then gets y 5.
  label_->validate();
  label_->setY((bandSize_.height - label_->height()) / 2);
}

}  // namespace pelor
