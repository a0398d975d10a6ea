#pragma once

#include "engine/controls/list/GroupedList.h"
#include "engine/controls/list/List.h"

namespace pelor {

/// Has a shadow lie along the bottom edge of `scroller` while it moves away from its top.
void addScrollShadow(Scroller& scroller);

/// The game's list. It dispatches `Triggered`, with the item, for a tap on a cell.
class GameList : public List {
 public:
  /// Free for the list's owner, to hand its cells what they need: they read it as `listArg`.
  Value arg;

 protected:
  void onCreate() override;
  void onDispose() override;
};

class GameGroupedList : public GroupedList {
 public:
  /// As `GameList::arg`.
  Value arg;

 protected:
  void onCreate() override;
  void onDispose() override;
};

}  // namespace pelor
