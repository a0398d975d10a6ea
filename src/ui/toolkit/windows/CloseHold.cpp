#include "ui/toolkit/windows/CloseHold.h"

#include <algorithm>

#include "engine/controls/Control.h"
#include "engine/controls/TriggeringControl.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace pelor::CloseHold {
namespace {

/// One held spot, the stage's topmost child while it holds. It draws nothing and has no bounds of
/// its own, so that it changes no picture; only its hit test covers the spot.
class HeldSpot : public Sprite {
 public:
  explicit HeldSpot(Rect spot) : spot_(spot) {}

  bool covers(Point global) const { return spot_.contains(global); }

  Ref<DisplayObject> hitTest(Point local) override {
    return spot_.contains(local) ? this : nullptr;
  }

 protected:
  void onCreate() override {
    Sprite::onCreate();
    on(Event::EnterFrame, this, &HeldSpot::onFrame);
  }

 private:
  void onFrame(Event& event) {
    left_ -= std::min(event.data().as<double>(), longestFrame);
    if (left_ > 0) return;
    removeFromParent();
    dispose();
  }

  Rect spot_;
  double left_ = holdSeconds;
};

/// What the control covers on the stage: its own bounds, or those of its children for one without
/// a size of its own, as a sprite button that reports a tap on what it holds.
Rect coveredBy(const DisplayObject& control) {
  Rect bounds = control.globalBounds();
  const auto* sprite = dynamic_cast<const Sprite*>(&control);
  if (!bounds.isEmpty() || !sprite) return bounds;
  for (const auto& child : sprite->children()) {
    const Rect part = child->globalBounds();
    if (!part.isEmpty()) bounds = bounds.isEmpty() ? part : bounds.united(part);
  }
  return bounds;
}

}  // namespace

void hold(const DisplayObject& close) {
  const Ref<Stage> stage = close.stage();
  const Rect bounds = coveredBy(close);
  if (!stage || bounds.isEmpty()) return;
  stage->addChild(make<HeldSpot>(Rect::fromEdges(
      bounds.x - margin, bounds.y - margin, bounds.right() + margin, bounds.bottom() + margin)));
}

void holdTheTapWithin(const DisplayObject& screen) {
  const Ref<Control> tapped = triggeringControl();
  if (!tapped) return;
  for (const DisplayObject* holder = tapped.get(); holder; holder = holder->parent().get()) {
    if (holder == &screen) return hold(*tapped);
  }
}

bool holds(Point global) {
  const Stage& stage = Stage::current();
  return std::ranges::any_of(stage.children(), [&](const Ref<DisplayObject>& child) {
    const auto* spot = dynamic_cast<const HeldSpot*>(child.get());
    return spot && !spot->isDisposed() && spot->covers(global);
  });
}

}  // namespace pelor::CloseHold
