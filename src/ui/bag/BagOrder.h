#pragma once

#include "game/records/ObjBase.h"

namespace pelor {
class ItemDB;
}

namespace pelor::ui::bag {

/// Puts supplies (item type 6) first, then odds and ends (type 0), then the rest, each group from
/// the highest quality down. Items that tie keep the bag's order.
void sortForBag(RecordList<ItemDB>& items);

}  // namespace pelor::ui::bag
