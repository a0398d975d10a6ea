#pragma once

namespace pelor {

/// Gives the window table a factory for each window that the client has. A new window is added
/// here.
void provideWindows();
/// Lets go of the hooks that `provideWindows` gave the toolkit and the hall, as the services stop.
void forgetWindows();

}  // namespace pelor
