#pragma once

#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

/// A window that only says which one it is.
class TestWindow : public GameWindows {
 public:
  TestWindow() : GameWindows(400, 200) {}

 private:
  void initialize() override { add<GameLabel>("a window"); }
};

/// Every window of the table opens as a `TestWindow`.
inline void provideTestWindows() {
  for (const WindowRow& row : WindowTable::menu()) WindowTable::provide<TestWindow>(row.id);
}

}  // namespace pelor::test
