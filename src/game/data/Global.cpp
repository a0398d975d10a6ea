/*
 * Lists each slot as it is constructed, so that one call can empty them all.
 */
#include "game/data/Global.h"

#include <vector>

namespace pelor::Global {
namespace {

std::vector<SlotBase*>& slots() {
  // Created on first use, so it exists before any static slot registers itself.
  static std::vector<SlotBase*> all;
  return all;
}

}  // namespace

SlotBase::SlotBase() {
  slots().push_back(this);
}

void clear() {
  for (auto slot = slots().rbegin(); slot != slots().rend(); ++slot) (*slot)->clear();
}

}  // namespace pelor::Global
