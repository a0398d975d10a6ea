#include "ui/toolkit/heroes/StarPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

namespace pelor {
namespace {

Ref<DisplayObject> makeStar(bool isSenior) {
  if (!isSenior) return Res::getImage("images/star");
  const auto clip = Res::getMovieClip("ui/senior_star", "senior_star");
  juggler().add(clip);
  return clip;
}

}  // namespace

void StarPane::setStarNum(int count) {
  starNum_ = count;
  rebuild();
}

void StarPane::setStarWidth(int side) {
  starWidth_ = side;
  rebuild();
}

void StarPane::setInterval(int interval) {
  interval_ = interval;
  rebuild();
}

void StarPane::setWidth(double width) {
  width_ = width;
  rebuild();
}

void StarPane::rebuild() {
  // A clip that has yet to load has no size to change, so it is scaled from the one it is drawn at.
  constexpr double seniorStarSide = 30;

  disposeChildren();
  const bool isSenior = starNum_ > PlainStars;
  const int count = isSenior ? starNum_ - PlainStars : starNum_;
  for (int i = 0; i < count; ++i) {
    const auto star = addChild({.x = starX(i, count)}, makeStar(isSenior));
    if (isSenior) {
      star->setScale(starWidth_ / seniorStarSide);
    } else {
      star->setSize(starWidth_, starWidth_);
    }
  }
}

double StarPane::starX(int index, int count) const {
  const double step = starWidth_ + interval_;
  if (width_ == 0 || location_ == IN_PARENT_LEFT) return index * step;
  if (location_ == IN_PARENT_RIGHT) return width_ - starWidth_ - index * step;
  return (width_ - count * step) / 2 + index * step;
}

}  // namespace pelor
