#pragma once

#include "engine/base/Ref.h"

namespace pelor::ui::wonderful {

/// Whether the body of an event that is no quest has a button: all but the banner.
bool hasGoTo(const Ref<Object>& entry);

/// Leads from an event that is no quest to the window where it is pursued, with the way back to
/// the timed-event list, or tells the player why not. A window that the client lacks changes
/// nothing.
void goToEvent(const Ref<Object>& entry);

}  // namespace pelor::ui::wonderful
