#include "ui/turntable/PrizepoolBar.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "ui/toolkit/bars/CutPicture.h"

namespace pelor::ui::turntable {
namespace {

/// Below this share no star shows.
constexpr double starFrom = 0.07;

}  // namespace

PrizepoolBar::PrizepoolBar() = default;

PrizepoolBar::~PrizepoolBar() = default;

void PrizepoolBar::onCreate() {
  Sprite::onCreate();
  load_.pack("ui/prizepool", {this, &PrizepoolBar::build});
}

void PrizepoolBar::onDispose() {
  load_.cancel();
  leaveJugglers();
  if (star_) star_->dispose();
  star_ = nullptr;
  pack_ = nullptr;
  Sprite::onDispose();
}

void PrizepoolBar::build(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  frame_ = pack->tryCreateImage("prizepoolbg");
  fill_ = pack->tryCreateImage("prizepoolbar");
  if (!frame_ || !fill_) return;
  addChild({.touchable = false}, frame_);
  // The fill stands centred in the frame, its bottom as far above the frame's as its sides in.
  const double inset = (frame_->width() - fill_->width()) / 2;
  fillHeight_ = fill_->height();
  addChild({.x = inset, .y = frame_->height() - inset - fillHeight_, .touchable = false}, fill_);
  redraw();
}

void PrizepoolBar::setPercent(double percent) {
  percent_ = limitedFraction(percent);
  redraw();
}

void PrizepoolBar::redraw() {
  if (!fill_) return;
  cutPictureUpward(*fill_, fillHeight_, percent_);
  const std::string name = percent_ <= starFrom ? "" : percent_ == 1 ? "fullstar" : "star";
  if (name != starName_) {
    if (star_) star_->dispose();
    star_ = name.empty() ? nullptr : pack_->createAnimation(name);
    starName_ = star_ ? name : "";
    if (star_) addChild({.touchable = false}, star_);
  }
  if (star_) {
    const double centreX = fill_->x() + fill_->width() / 2;
    // The full star stands in the middle of the full fill, the other on the fill's top edge.
    star_->setPosition(centreX,
                       fill_->y() + fillHeight_ * (starName_ == "fullstar" ? 0.5 : 1 - percent_));
    juggler().add(this);
  } else {
    leaveJugglers();
  }
}

void PrizepoolBar::advanceTime(double seconds) {
  if (star_) star_->advanceTime(seconds);
}

}  // namespace pelor::ui::turntable
