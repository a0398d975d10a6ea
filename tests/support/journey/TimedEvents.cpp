/*
 * Drives the timed events' window as a player would, by taps and waits on a journey. Both
 * functions scroll the list to an entry first and then look for the cell that holds that very
 * entry, since the cells found tell nothing of their index.
 */
#include "tests/support/journey/TimedEvents.h"

#include "engine/base/Error.h"
#include "engine/controls/list/ListCollection.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using namespace ui::wonderful;

// The first one found on the stage, or null, which lets the waits below poll for a window still to
// come.
template <class T>
Ref<T> shown(const ClientJourney& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void openTimedEvent(ClientJourney& journey, int type) {
  journey.wait(0.5);
  journey.tapPicture("hall/911");
  journey.waitUntil([&] { return shown<WonderfulLayer>(journey) != nullptr; });
  journey.wait(0.5);
  const auto list = shown<WonderfulLayer>(journey)->list();
  const ListCollection& entries = list->dataProvider();
  bool tapped = false;
  for (int index = 0; index < entries.length() && !tapped; ++index) {
    const auto event = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
    // Entries of another kind cast to null and are passed over.
    if (!event || event->type != type) continue;
    list->scrollToDisplayIndex(index);
    journey.wait(0.5);
    for (const auto& row : findAll<WonderfulCell>(list)) {
      if (Ref<Object>(row->data().object()) == Ref<Object>(event)) {
        journey.tap(row);
        tapped = true;
        break;
      }
    }
  }
  journey.waitUntil([&] { return shown<WonderfulPane>(journey) != nullptr; });
  journey.wait(0.3);
  journey.tap(shown<WonderfulPane>(journey)->item()->goTo());
  journey.wait(0.5);
}

void tapTimedEventRow(ClientJourney& journey, const std::string& text) {
  journey.waitUntil([&] { return shown<WonderfulLayer>(journey) != nullptr; });
  journey.wait(0.5);
  const auto list = shown<WonderfulLayer>(journey)->list();
  const ListCollection& entries = list->dataProvider();
  for (int index = 0; index < entries.length(); ++index) {
    list->scrollToDisplayIndex(index);
    journey.wait(0.3);
    if (!shows(text)) continue;
    for (const auto& cell : findAll<WonderfulCell>(list)) {
      if (Ref<Object>(cell->data().object()) != Ref<Object>(entries.itemAt(index).object()))
        continue;
      // Climbs from the text to see whether it lies in this entry's cell. With entry 3 at the top,
      // a text in entry 4's row may be in view already; it is passed over until index 4 has its
      // turn.
      for (auto shown = findText(text); shown; shown = shown->parent()) {
        if (shown == cell) return journey.tap(cell);
      }
    }
  }
  throw Error("no timed event reads {}", text);
}

}  // namespace pelor::test
