/*
 * Passes a cell's taps to its list and follows the scrolling of the list that owns it.
 */
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

#include "engine/controls/list/List.h"

namespace pelor {

void DefaultListItemRenderer::onCreate() {
  ListRow::onCreate();
  on(Event::Triggered, this, &DefaultListItemRenderer::TriggeredHander);
}

void DefaultListItemRenderer::setOwner(const Ref<List>& list) {
  // Must come before `ListRow::setOwner` replaces the owner, or the old list's scrolling would
  // still reach this cell.
  if (const auto previous = owner()) previous->off(Event::Scroll, this);
  ListRow::setOwner(list);
  if (list) list->on(Event::Scroll, this, &DefaultListItemRenderer::owner_scrollHandler);
}

void DefaultListItemRenderer::TriggeredHander() {
  if (const auto list = owner()) list->dispatch(Event::Triggered, data());
}

void DefaultListItemRenderer::setCurrentState(ButtonState state) {
  // `Down` is dropped, so the cell stays in the state it had.
  if (state != ButtonState::Down) ListRow::setCurrentState(state);
}

}  // namespace pelor
