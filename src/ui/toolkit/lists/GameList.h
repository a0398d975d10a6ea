#pragma once

#include "engine/controls/list/GroupedList.h"
#include "engine/controls/list/List.h"

namespace pelor {

/// Has a shadow lie along the bottom edge of `scroller` while it moves away from its top.
void addScrollShadow(Scroller& scroller);

/// The game's list. It dispatches `Triggered`, with the item, for a tap on a cell.
class GameList : public List {
 protected:
  void onCreate() override;
};

class GameGroupedList : public GroupedList {
 protected:
  void onCreate() override;
};

}  // namespace pelor
