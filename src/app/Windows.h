#pragma once

namespace pelor {

/// Gives the window table a factory for each window that the client has. A new window is added
/// here.
void provideWindows();

}  // namespace pelor
