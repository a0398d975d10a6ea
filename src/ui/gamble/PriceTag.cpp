/*
 * Switches one place between a free text and a price with its icon. show() disposes the label that
 * is not wanted before it makes the other, so at most one of tag_ and free_ is set, and a repeated
 * call with the same values keeps the label that stands.
 */
#include "ui/gamble/PriceTag.h"

#include "game/data/Enums.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::gamble {
namespace {

constexpr double tagWidth = 150;

}  // namespace

void PriceTag::show(bool isFree, int currency, int price) {
  if (isFree) {
    disposeAndReset(tag_);
    if (!free_) {
      free_ =
          add<GameLabel>({.x = -tagWidth / 2, .width = tagWidth}, freeText_,
                         LabelStyle{.color = AssetsPack::LABEL_GREEN, .align = TextAlign::Center});
    }
    return;
  }
  disposeAndReset(free_);
  if (tag_ && tag_->resType() == currency && tag_->count() == price) return;
  disposeAndReset(tag_);
  tag_ = add<ResIconLabel>(
      ResourceAmount{.type = currency, .count = price, .color = AssetsPack::LABEL_YELLOW});
  // A price that the purse cannot meet shows red.
  tag_->setCompareWithTotal(true);
  tag_->setWidth(tagWidth);
  // A tag 150 wide that starts at -75 has its middle at 0.
  tag_->setX(-tagWidth / 2);
}

bool PriceTag::mayChange(int currency) {
  return currency == Enums::eResourceType_Gold;
}

void PriceTag::onDispose() {
  tag_ = nullptr;
  free_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::gamble
