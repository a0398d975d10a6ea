/*
 * Gives both kinds of list a bottom shadow that comes with the first scroll event away from the
 * top and goes when scrolling completes.
 */
#include "ui/toolkit/lists/GameList.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"

namespace pelor {
namespace {

constexpr const char* shadowName = "scorll_shadow";
constexpr double shadowHeight = 31;

}  // namespace

void addScrollShadow(Scroller& scroller) {
  scroller.on(Event::Scroll, &scroller, [&scroller] {
    // Scroll events repeat during a movement; the search by name keeps the shadow single.
    if (scroller.verticalScrollPosition() == 0 || scroller.childByName(shadowName)) return;
    // In a scroller 400 high the shadow runs from 371 to 402, 2 past the edge.
    const Placement alongBottom{.y = scroller.height() - shadowHeight + 2,
                                .width = scroller.width(),
                                .height = shadowHeight};
    scroller.addChild(alongBottom, Res::getScale9Image("ui/ui", shadowName))->setName(shadowName);
  });
  scroller.on(Event::ScrollComplete, &scroller, [&scroller] {
    if (const auto shadow = scroller.childByName(shadowName)) shadow->dispose();
  });
}

void GameList::onCreate() {
  List::onCreate();
  addScrollShadow(*this);
}

void GameGroupedList::onCreate() {
  GroupedList::onCreate();
  addScrollShadow(*this);
}

}  // namespace pelor
