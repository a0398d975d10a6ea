#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"

namespace pelor {

class DisplayObject;
class Scroller;
class Sprite;

/// How a pair of page arrows answers a finger.
enum class ArrowTaps {
  /// Each is a `SpriteButton` with a clear target of 60 × 90 inside its edge, and dispatches
  /// `Triggered`.
  Turn,
  /// Hints only: they take no touch, and the pages change by dragging.
  None,
};

/// The pair of page arrows: the looping clip "leftpage" of "ui/leftpage", which points left, and
/// its mirror, which points right. Each stands at the outer edge that its point names, vertically
/// centred on it, and plays on the main juggler for as long as it lives.
///
///     arrows_ = addPageArrows(*this, {0, height() / 2}, {width(), height() / 2});
///     arrows_.left->on(Event::Triggered, this, [this] { turnPage(-1); });
///
/// An empty pair (before it is added) shows nothing and ignores `show` and `follow`.
struct PageArrows {
  Ref<DisplayObject> left;
  Ref<DisplayObject> right;

  explicit operator bool() const { return left && right; }

  void show(bool showsLeft, bool showsRight) const;
  /// Shows the left one while `list` is scrolled away from its start and the right one while it
  /// is short of its end; neither while it fits its view.
  void follow(const Scroller& list) const;
};

PageArrows addPageArrows(Sprite& parent, Point left, Point right, ArrowTaps taps = ArrowTaps::Turn);

}  // namespace pelor
