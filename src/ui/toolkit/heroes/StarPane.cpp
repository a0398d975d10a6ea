#include "ui/toolkit/heroes/StarPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

namespace pelor {
namespace {

// A clip that has yet to load has no size to change, so it is scaled from the one it is drawn at.
constexpr double seniorStarSide = 30;

}  // namespace

void StarPane::setStarNum(int count) {
  starNum_ = count;
  layOut();
}

void StarPane::setStarWidth(int side) {
  starWidth_ = side;
  layOut();
}

void StarPane::setInterval(int interval) {
  interval_ = interval;
  layOut();
}

void StarPane::setWidth(double width) {
  width_ = width;
  layOut();
}

void StarPane::layOut() {
  const bool isSenior = starNum_ > PlainStars;
  // A row holds five stars at most, whatever level the server names.
  star_ = std::min(isSenior ? starNum_ - PlainStars : starNum_, PlainStars);
  // Glittering stars start afresh, so that they glitter in step; plain ones are kept.
  if (isSenior || isSenior != seniorShown_) disposeChildren();
  seniorShown_ = isSenior;
  // A lower count leaves no stars over.
  disposeChildren(std::max(star_, 0));

  for (int i = 0; i < star_; ++i) {
    const auto star = i < numChildren() ? childAt(i) : addChild({}, makeStar());
    star->setX(starX(i));
    if (isSenior) {
      star->setScale(starWidth_ / seniorStarSide);
    } else {
      star->setSize(starWidth_, starWidth_);
    }
  }
}

Ref<DisplayObject> StarPane::makeStar() const {
  if (!seniorShown_) return Res::getImage("images/star");
  const auto clip = Res::getMovieClip("ui/senior_star", "senior_star");
  juggler().add(clip);
  return clip;
}

double StarPane::starX(int index) const {
  const double step = starWidth_ + interval_;
  if (width_ == 0 || location_ == IN_PARENT_LEFT) return index * step;
  if (location_ == IN_PARENT_RIGHT) return width_ - starWidth_ - index * step;
  return (width_ - star_ * step) / 2 + index * step;
}

}  // namespace pelor
