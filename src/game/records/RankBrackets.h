#pragma once

#include "game/records/ObjBase.h"

namespace pelor {

/// Both bounds are inclusive. An upper bound of 0 or less means that there is none.
constexpr bool isInBracket(int rank, int lowest, int highest) {
  return rank >= lowest && (highest <= 0 || rank <= highest);
}

/// The first of the brackets that covers `rank`, if any.
template <class Bracket>
Ref<Bracket> findBracket(const RecordList<Bracket>& brackets, int rank) {
  for (const auto& bracket : brackets) {
    if (bracket && bracket->covers(rank)) return bracket;
  }
  return nullptr;
}

}  // namespace pelor
