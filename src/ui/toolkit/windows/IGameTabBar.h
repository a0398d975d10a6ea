#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;

/// The owner of a `GameTabBar`. The defaults allow every change and show no badge.
class IGameTabBar {
 public:
  virtual ~IGameTabBar() = default;

  /// Whether the tab carries a badge, and the badge to show on it.
  virtual bool checkError(int /*index*/) { return false; }
  virtual Ref<DisplayObject> getDisplay(int /*index*/) { return nullptr; }

  /// False vetoes the change. A tap on the selected tab asks with equal indices.
  virtual bool checkIndex(int /*oldIndex*/, int /*nowIndex*/) { return true; }
  /// Shows the page of `nowIndex`. Setting the tabs calls this at once, with -1 as the old index.
  virtual void changeIndex(int /*oldIndex*/, int /*nowIndex*/) {}
};

}  // namespace pelor
