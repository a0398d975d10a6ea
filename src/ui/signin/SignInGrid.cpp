/*
 * Holds the list of a sign-in's days and routes a claim's answer to whichever grid of that kind
 * was created last.
 */
#include "ui/signin/SignInGrid.h"

#include "engine/controls/layout/Layout.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::signin {

void SignInGrid::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  list_ = add<GameList>({.width = Width, .height = Height});
  list_->setLayout(
      TiledRowsLayout{.horizontalGap = -1, .verticalGap = -2, .horizontalAlign = Align::Start});
  list_->setSelectable(false);
  claim_.shown = this;
}

void SignInGrid::redraw(int index) {
  // An index past the last row is ignored.
  if (index < list_->dataProvider().length()) list_->dataProvider().updateItemAt(index);
}

void SignInGrid::redrawShown(Claim& claim, int index) {
  const auto shown = claim.shown.lock();
  // With the grid gone or disposed, neither the day nor the counter is redrawn.
  if (!shown || shown->isDisposed()) return;
  shown->redraw(index);
  shown->refresh_();
}

void SignInGrid::onDispose() {
  refresh_.reset();
  Control::onDispose();
}

}  // namespace pelor::ui::signin
