#pragma once

#include "engine/base/Callback.h"

namespace pelor {
class DelayedCall;
}

namespace pelor::ui::gamble {

/// Whether the gold gamble's promotion has begun, or none is announced. Before its start it
/// schedules `again` for then, once: while `pending` holds that call, no second one is made. The
/// call is dropped with its owner.
bool promotionBegun(Ref<DelayedCall>& pending, Callback<void()> again);

}  // namespace pelor::ui::gamble
