#include "engine/controls/scroll/ScrollContainer.h"

#include "engine/display/InputEvents.h"
#include "engine/display/TouchEvent.h"

namespace pelor {

void ScrollContainer::setLayout(const Layout& layout) {
  content_->setLayout(layout);
  markInvalid(Invalid::Layout);
}

void ScrollContainer::onCreate() {
  Scroller::onCreate();
  content_ = scrolledLayer().add<LayoutGroup>();
  content_->on(Event::Resize, this, &ScrollContainer::onContentResized);
  // So that `validate` sees what has just been added or removed.
  for (const EventType type : {Event::Added, Event::Removed}) {
    content_->on(type, this, [this] { markInvalid(Invalid::Layout); });
  }
  content_->on(WheelEvent::Wheel, this, &ScrollContainer::remeasureFreeContent);
  on(Event::Touch, this, [this](TouchEvent& event) {
    if (event.phase() == TouchPhase::Began) remeasureFreeContent();
  });
}

Size ScrollContainer::measureContent(Size view) {
  content_->setRoom(view);
  if (isInvalid(Invalid::Data)) content_->invalidate();
  content_->validate();
  if (!content_->layout()) return content_->size();
  return limitedAcross(content_->size(), view, content_->isVertical());
}

void ScrollContainer::onContentResized() {
  if (!isDrawing()) markInvalid(Invalid::Layout);
}

/// A plain sprite does not say when it grows, for instance because its pictures have arrived.
void ScrollContainer::remeasureFreeContent() {
  if (content_->layout()) return;
  content_->invalidate();
  markInvalid(Invalid::Layout);
  validate();
}

}  // namespace pelor
