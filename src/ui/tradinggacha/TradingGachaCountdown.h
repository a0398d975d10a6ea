#pragma once

namespace pelor {
class GameTimeCtlSelf;
}

namespace pelor::ui::tradinggacha {

/// Sets a countdown of the trading gacha going: "time left" until `end`, in seconds of the
/// server's clock, then the text of an ended event. Without an event it shows that text at once.
void countDown(GameTimeCtlSelf& countdown, double end, bool running);

}  // namespace pelor::ui::tradinggacha
