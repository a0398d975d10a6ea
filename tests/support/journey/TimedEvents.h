#pragma once

namespace pelor::test {

class ClientJourney;

/// From the hall's event button through the timed event's row of that type and its detail's action
/// button, to the window that it opens. Throws, as `waitUntil` does, if the list lacks the event.
void openTimedEvent(ClientJourney& journey, int type);

}  // namespace pelor::test
