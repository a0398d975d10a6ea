#include "ui/level/LevelEntry.h"

#include "engine/base/Trace.h"

namespace pelor::ui::level {

void openFormation(int combatType, int levelId, const Ref<LevelWindowData>& windowData) {
  (void)combatType;
  (void)levelId;
  (void)windowData;
}

}  // namespace pelor::ui::level
