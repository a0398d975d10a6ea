/*
 * Lines up an icon that loads separately with an outlined text. Changes of scale, gap and width
 * lay the row out directly, while changes to the text or its font reach the layout through the
 * label's resize event. Until an icon has arrived, `layOut` does nothing; `showIcon` then makes up
 * for it.
 */
#include "ui/toolkit/labels/IconLabel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

IconLabel::IconLabel(std::string path, std::string text, int gap, Rgb color)
    : path_(std::move(path)),
      label_(make<GameLabel>(std::move(text),
                             LabelStyle{.color = color, .filter = FilterType::Outline})),
      gap_(gap) {}

void IconLabel::onCreate() {
  Sprite::onCreate();
  addChild(label_);
  label_->on(Event::Resize, this, &IconLabel::layOut);
  label_->validate();
  loadIcon();
}

void IconLabel::setPath(std::string path) {
  if (path == path_) return;
  path_ = std::move(path);
  loadIcon();
}

void IconLabel::setLabel(std::string text) {
  label_->setText(std::move(text));
}

void IconLabel::setColor(Rgb color) {
  label_->setColor(color);
}

void IconLabel::setFontSize(int size) {
  label_->setFontSize(size);
}

void IconLabel::setIconScale(double scale) {
  iconScale_ = scale;
  layOut();
}

void IconLabel::setGap(int gap) {
  gap_ = gap;
  layOut();
}

void IconLabel::setWidth(double width) {
  layoutWidth_ = width;
  layOut();
}

void IconLabel::labWidth(double width, TextAlign align) {
  label_->setWidth(width);
  label_->setAlign(align);
}

void IconLabel::loadIcon() {
  if (path_.empty()) return load_.cancel();
  load_.image(path_, {this, &IconLabel::showIcon});
}

void IconLabel::showIcon(const Ref<Texture>& texture) {
  // The previous icon stays visible while its successor loads and goes only here, just before the
  // new one is added.
  disposeAndReset(icon_);
  icon_ = add<Image>(texture);
  layOut();
}

void IconLabel::layOut() {
  if (!icon_) return;
  icon_->setScale(iconScale_);
  // Example: an icon 20 wide, a gap of 2 and a text 58 wide take 80; in a layout width of 100 the
  // icon starts at 10 and the text at 32. With no width set, or a row wider than it, the
  // difference is negative and `max` starts the row at 0.
  const double contentWidth = icon_->width() + gap_ + label_->width();
  const double contentHeight = std::max(icon_->height(), label_->height());
  icon_->setPosition(std::max(0.0, (layoutWidth_ - contentWidth) / 2),
                     (contentHeight - icon_->height()) / 2);
  label_->setPosition(icon_->x() + icon_->width() + gap_, (contentHeight - label_->height()) / 2);
}

void IconLabel::onDispose() {
  load_.cancel();
  Sprite::onDispose();
}

}  // namespace pelor
