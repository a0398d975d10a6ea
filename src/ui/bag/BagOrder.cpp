/*
 * Orders the bag by a key of group and negated quality, compared as tuples in a stable sort.
 */
#include "ui/bag/BagOrder.h"

#include <tuple>

#include "engine/base/Sort.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"

namespace pelor::ui::bag {
namespace {

constexpr int suppliesType = 6;
constexpr int oddsAndEndsType = 0;

/// A row that is missing sorts last.
std::tuple<int, int> keyOf(const ItemDB& item) {
  const auto& row = item.Model;
  if (!row) return {3, 0};
  const int group = row->Type == suppliesType ? 0 : row->Type == oddsAndEndsType ? 1 : 2;
  // Tuples compare smallest first, so quality is negated: supplies of quality 4 give {0, -4},
  // ahead of quality 2 at {0, -2}.
  return {group, -row->Quality};
}

}  // namespace

void sortForBag(RecordList<ItemDB>& items) {
  stableSort(items,
             [](const Ref<ItemDB>& a, const Ref<ItemDB>& b) { return keyOf(*a) < keyOf(*b); });
}

}  // namespace pelor::ui::bag
