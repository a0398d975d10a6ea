#pragma once

namespace pelor::Common {

/// Leads to where a discount of the timed-event list applies, with the way back to that list, or
/// says why the player cannot go there yet. `actionId` is one of `Enums::DiscountAction_*`.
void actionWindowActionId(int actionId);

}  // namespace pelor::Common
