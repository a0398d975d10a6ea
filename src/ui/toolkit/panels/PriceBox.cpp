/*
 * Shows one caption label in two ways: at the left with a price beside it, or centred alone as a
 * remark.
 */
#include "ui/toolkit/panels/PriceBox.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

PriceBox::PriceBox(double priceX) : HorizontalLayoutDisplay(200), priceX_(priceX) {}

PriceBox::~PriceBox() = default;

void PriceBox::onCreate() {
  HorizontalLayoutDisplay::onCreate();
  // The side padding leaves 200 - 10 - 10 = 180, the width of the row.
  setPadding({.top = 5, .right = 10, .bottom = 5, .left = 10});
  setGap(-2);
  setBackground(Res::getScale9Image("ui/ui", "fillet_rectangle"));
  row_ = add<SpritePane>(180, 25);
  caption_ = row_->add<GameLabel>({.y = 3, .width = row_->width()}, "",
                                  LabelStyle{.filter = FilterType::Outline});
}

void PriceBox::showPrice(std::string caption, const ResourceAmount& price) {
  caption_->left();
  caption_->setColor(AssetsPack::LABEL_LIGHTBROWN);
  caption_->setText(std::move(caption));
  // The price label is made on the first price and again after a remark; otherwise it is updated
  // in place.
  if (!price_) price_ = row_->add<ResIconLabel>({.x = priceX_, .y = 3}, price);
  price_->setResType(price.type);
  price_->setCount(price.count);
  price_->setColor(price.color);
}

void PriceBox::showRemark(std::string text, Rgb color) {
  // Resetting the reference as well lets the next `showPrice` see that it must make a new label.
  disposeAndReset(price_);
  caption_->center();
  caption_->setColor(color);
  caption_->setText(std::move(text));
}

}  // namespace pelor
