/*
 * Builds a pair of arrows from one clip and decides which of them is seen. addPageArrows makes the
 * two alike but for the mirroring, and follow turns a list's scroll position into a call of show.
 */
#include "ui/toolkit/buttons/PageArrows.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/Scroller.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
namespace {

constexpr double targetWidth = 60;
constexpr double targetHeight = 90;
/// The clip's point is the top of its outer edge.
constexpr double clipHeight = 70;

Ref<DisplayObject> addArrow(Sprite& parent, Point at, bool pointsRight, ArrowTaps taps) {
  Ref<Sprite> arrow;
  if (taps == ArrowTaps::Turn) {
    arrow = parent.add<SpriteButton>({.x = at.x, .y = at.y});
    // The clip takes no touch, so this clear quad is what a finger hits. It reaches from 45 above
    // the point to 45 below; for a right arrow at x = 800 the mirroring makes it cover 740 to 800.
    arrow->add<Quad>({.y = -targetHeight / 2, .alpha = 0}, targetWidth, targetHeight);
  } else {
    arrow = parent.add<Sprite>({.x = at.x, .y = at.y, .touchable = false});
  }
  const auto clip = arrow->addChild({.y = -clipHeight / 2, .touchable = false},
                                    Res::getMovieClip("ui/leftpage", "leftpage"));
  // The clip points left; the right arrow is its mirror, so both lie inside their edges.
  arrow->setScaleX(pointsRight ? -1 : 1);
  // A clip moves on only while a juggler advances it.
  juggler().add(clip);
  return arrow;
}

}  // namespace

void PageArrows::show(bool showsLeft, bool showsRight) const {
  if (!*this) return;
  left->setVisible(showsLeft);
  right->setVisible(showsRight);
}

void PageArrows::follow(const Scroller& list) const {
  const double most = list.maxHorizontalScrollPosition();
  const double at = list.horizontalScrollPosition();
  // With a maximum of 300, position 0 shows the right arrow, 120 both and 300 the left. A maximum
  // of 0 hides both, wherever the position stands.
  show(most > 0 && at > 0, most > 0 && at < most);
}

PageArrows addPageArrows(Sprite& parent, Point left, Point right, ArrowTaps taps) {
  return {.left = addArrow(parent, left, false, taps),
          .right = addArrow(parent, right, true, taps)};
}

}  // namespace pelor
