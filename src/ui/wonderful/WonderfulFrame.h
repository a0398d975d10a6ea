#pragma once

#include <string>

namespace pelor {
class GameWindows;
}

namespace pelor::ui::wonderful {

/// The backdrop of the timed-event windows, and their title on its plate at the top.
void addWonderfulFrame(GameWindows& window, double width, double height, std::string title);

}  // namespace pelor::ui::wonderful
