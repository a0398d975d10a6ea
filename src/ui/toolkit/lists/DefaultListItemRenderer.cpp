#include "ui/toolkit/lists/DefaultListItemRenderer.h"

#include "ui/toolkit/lists/GameList.h"

namespace pelor {

void DefaultListItemRenderer::onCreate() {
  ListRow::onCreate();
  on(Event::Triggered, this, &DefaultListItemRenderer::TriggeredHander);
}

void DefaultListItemRenderer::setOwner(const Ref<List>& list) {
  if (const auto previous = owner()) previous->off(Event::Scroll, this);
  ListRow::setOwner(list);
  if (list) list->on(Event::Scroll, this, &DefaultListItemRenderer::owner_scrollHandler);
}

void DefaultListItemRenderer::TriggeredHander() {
  if (const auto list = owner()) list->dispatch(Event::Triggered, data());
}

Value DefaultListItemRenderer::listArg() const {
  if (const auto list = refCast<GameList>(owner())) return list->arg;
  if (const auto list = refCast<GameGroupedList>(owner())) return list->arg;
  return {};
}

void DefaultListItemRenderer::setCurrentState(ButtonState state) {
  if (state != ButtonState::Down) ListRow::setCurrentState(state);
}

}  // namespace pelor
