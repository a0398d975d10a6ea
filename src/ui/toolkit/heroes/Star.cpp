/*
 * Draws a row or column of five star slots from art that loads in the background. onCreate starts
 * the load and setCount stores the count; whichever comes last leads to rebuild, which makes all
 * the slots anew.
 */
#include "ui/toolkit/heroes/Star.h"

#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

namespace pelor {
namespace {

constexpr int slots = 5;
constexpr double horizontalStep = 27;
constexpr double verticalStep = 25;
constexpr double bottomY = 100;

}  // namespace

void Star::onCreate() {
  Sprite::onCreate();
  addChild(startSp_);
  const auto group = load_.group();
  group->loadImage("images/star", "star");
  group->loadImage("images/star_disable", "disable");
  group->loadAnimPack("ui/senior_star", "senior");
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  const auto star = loaded->getImage("star");
                  const auto disabled = loaded->getImage("disable");
                  const auto senior = loaded->getAnimationPack("senior");
                  // If one of the three is missing, none is kept: starMC_ stays null and setCount
                  // goes on storing the count without drawing.
                  if (!star || !disabled || !senior) return;
                  starMC_ = senior;
                  starImg_ = star->texture();
                  starDis_ = disabled->texture();
                  rebuild();
                }});
}

void Star::setCount(int count) {
  count_ = count;
  // starMC_ doubles as the sign that the art is there, as it is set together with both textures.
  if (starMC_) rebuild();
}

void Star::rebuild() {
  startSp_->disposeChildren();
  const bool isSenior = count_ > slots;
  // A count of 7 gives 2 lit glittering stars and 3 dim ones. From 10 on all five are lit, since
  // the loop ends at the slots.
  const int lit = isSenior ? count_ - slots : count_;
  for (int i = 0; i < slots; ++i) {
    const bool isLit = i < lit;
    Ref<DisplayObject> star;
    if (!isSenior) {
      star = make<Image>(isLit ? starImg_ : starDis_);
    } else {
      const auto clip = starMC_->createAnimation(isLit ? "senior_star" : "star_disable");
      // A missing clip leaves its slot empty; the others keep their places, which depend on i
      // alone.
      if (!clip) continue;
      if (isLit) juggler().add(clip);
      star = clip;
    }
    if (ishorizontal_) {
      startSp_->addChild({.x = horizontalStep * i}, star);
    } else {
      // Slot 0 is at y 100 and slot 4 at y 0.
      startSp_->addChild({.y = bottomY - verticalStep * i}, star);
    }
  }
}

}  // namespace pelor
