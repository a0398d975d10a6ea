#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class ResourceDB;
}

namespace pelor::ui::signin {

/// The days of the current month by the device's own calendar, 28 to 31: both sign-in grids show
/// no more cells than that.
int daysOfThisMonth();
/// The month of the device's own calendar, 1 to 12.
int monthOfYear();

/// A reward that the sheets know; an item of the server's that they lack shows as an empty icon
/// with no name, so this gives null for it.
Ref<ResourceDB> knownReward(int type, int count, int id);

}  // namespace pelor::ui::signin
