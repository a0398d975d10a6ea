#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class ItemDB;

/// Uses one of an item, and presents what it gives when the reply has come. For an experience item
/// it opens the choice of heroes instead. False if the player has been told that it cannot be used.
bool useItem(const Ref<ItemDB>& item);

}  // namespace pelor
