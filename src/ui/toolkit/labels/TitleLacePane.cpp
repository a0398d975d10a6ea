/*
 * Sets a title between a picture and its mirror image. The label exists from construction, so the
 * setters work before the picture has come; `onCreate` asks for the picture, and `build` adds all
 * three children when it arrives.
 */
#include "ui/toolkit/labels/TitleLacePane.h"

#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

TitleLacePane::TitleLacePane(std::string title, std::string lacePath, double labelWidth)
    : label_(make<GameLabel>(std::move(title), LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                                                          .size = AssetsPack::lable_size3,
                                                          .align = TextAlign::Center})),
      lacePath_(std::move(lacePath)),
      labelWidth_(labelWidth) {}

void TitleLacePane::setTitle(std::string title) {
  label_->setText(std::move(title));
}

void TitleLacePane::setTitleColor(Rgb color) {
  label_->setColor(color);
}

void TitleLacePane::setTitleFilter(FilterType filter) {
  label_->setFilterType(filter);
}

void TitleLacePane::setTitleSize(int size) {
  label_->setFontSize(size);
}

void TitleLacePane::onCreate() {
  Sprite::onCreate();
  load_.image(lacePath_, {this, &TitleLacePane::build});
}

void TitleLacePane::build(const Ref<Texture>& lace) {
  const double laceWidth = add<Image>({.y = 5}, lace)->width();
  addChild({.x = laceWidth, .y = 1, .width = labelWidth_}, label_);
  // A scale of -1 draws leftwards from x, hence the second lace width. With a lace of 30 and a
  // label of 80, x is 140 and the picture covers 110 to 140, right after the label.
  add<Image>({.x = 2 * laceWidth + labelWidth_, .y = 5}, lace)->setScaleX(-1);
}

void TitleLacePane::onDispose() {
  // Keeps a picture that arrives late from building children into a disposed pane.
  load_.cancel();
  Sprite::onDispose();
}

}  // namespace pelor
