/*
 * Builds a pane's content once on creation, then redraws it per entry.
 */
#include "ui/toolkit/compose/ComposeContend.h"

namespace pelor {

void ComposeContend::onCreate() {
  SpritePane::onCreate();
  init();
}

void ComposeContend::setItem(Ref<IiconBaseData> entry) {
  _selectItem = std::move(entry);
  updata();
}

}  // namespace pelor
