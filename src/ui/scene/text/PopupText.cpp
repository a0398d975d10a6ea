/*
 * Joins images into one pop-up text and animates it by style. reset lays them out and starts the
 * tweens; each style ends in complete, which hands the pop-up to the callback.
 */
#include "ui/scene/text/PopupText.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

namespace pelor {
namespace {

/// A little below 1, as the pop-ups have always started.
constexpr double kStartAlpha = 0.999999999;

}  // namespace

Ref<PopupText> PopupText::reset(const std::vector<Ref<Image>>& images, int style, double x,
                                double y, int camp) {
  x_ = x;
  y_ = y;
  camp_ = camp;

  double offset = 0;
  double width = 0;
  double height = 0;
  for (const auto& image : images) {
    image->setPosition(offset, 0);
    addChild(image);
    // The last image counts in full, without an overlap after it. If the overlap were 4, two
    // images of 30 would give 26 + 30 = 56.
    width = offset + image->width();
    height = std::max(height, image->height());
    offset += image->width() - kOverlap;
  }
  setPivot(width / 2, height / 2);
  setPosition(x, y);
  setAlpha(kStartAlpha);

  const Ref<PopupText> self(this);
  switch (style) {
    case Text_Effect_Damage:
      setScale(2);
      juggler().tween(self, 0.2).scaleTo(1).onComplete({this, &PopupText::drift});
      break;
    case Text_Effect_Heal:
      setScale(0.5);
      juggler().tween(self, 0.3).scaleTo(1);
      // Counted from the start, so the second includes the 0.3 of growing.
      juggler().delayCall({this, &PopupText::complete}, 1);
      break;
    default:
      juggler().tween(self, 0.3).moveTo(x, y - 60);
      juggler().delayCall({this, &PopupText::complete}, 0.8);
      break;
  }
  return self;
}

void PopupText::drift() {
  const double side = camp_ == 1 ? -50 : 50;
  juggler()
      .tween(Ref<PopupText>(this), 0.8)
      .moveTo(x_ + side, y_ - 40)
      .fadeTo(0)
      .onComplete({this, &PopupText::complete});
}

void PopupText::complete() {
  // Moved out before the call, so the member is already empty if the callback disposes the pop-up
  // or gives it a new one.
  const auto callback = std::move(completeCallback_);
  completeCallback_.reset();
  callback(Ref<PopupText>(this));
}

void PopupText::onDispose() {
  completeCallback_.reset();
  Sprite::onDispose();
}

}  // namespace pelor
