#pragma once

#include <string>

namespace pelor::test {

class ClientJourney;

/// From the hall's event button through the timed event's row of that type and its detail's action
/// button, to the window that it opens. Throws, as `waitUntil` does, if the list lacks the event.
void openTimedEvent(ClientJourney& journey, int type);
/// In the timed events' list, open already, scrolls the row that shows that text to the list's
/// top and taps it. Throws if no row shows it.
void tapTimedEventRow(ClientJourney& journey, const std::string& text);

}  // namespace pelor::test
