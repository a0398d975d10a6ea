#pragma once

#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

/// A window that only says which one it is, with a close button of its own for the kinds that
/// get none from the frame, and for a pop-up.
class StandInWindow : public GameWindows {
 public:
  StandInWindow() : GameWindows(400, 200) {}

 private:
  void initialize() override {
    add<GameLabel>("a window");
    const auto close = add<GameImageButton>({.x = 360});
    close->packImage("ui/ui", "close");
    close->on(Event::Triggered, this, &StandInWindow::close);
  }
};

/// Every window of the table opens as a `StandInWindow`.
inline void provideTestWindows() {
  for (const WindowRow& row : WindowTable::menu()) WindowTable::provide<StandInWindow>(row.id);
}

}  // namespace pelor::test
