#include "app/Windows.h"

#include "game/data/WindowIds.h"
#include "ui/debug/DebugLayer.h"
#include "ui/login/account/BoundAccountLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor {

void provideWindows() {
  using WindowTable::provide;
  provide<ui::login::BoundAccountLayer>(WindowIds::WINDOW_BOUND_ACCOUNT);
  provide<ui::debug::DebugLayer>(WindowIds::WINDOW_DEBUG_LAYER);
}

}  // namespace pelor
