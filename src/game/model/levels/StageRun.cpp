/*
 * Works out which stage of a run is open, and which of its two controls can be used, from the last
 * won stage and its box.
 */
#include "game/model/levels/StageRun.h"

#include "engine/base/Numbers.h"
#include "game/model/common/RecordLists.h"

namespace pelor {

int StageRun::currentStage() const {
  return boxTaken ? wrappingAdd(step, 1) : step;
}

int StageRun::stateOf(int stage) const {
  if (stage == currentStage()) return Current;
  return stage < currentStage() ? Passed : Ahead;
}

bool StageRun::canOperate(int stage, int control) const {
  return stage == currentStage() && control == (boxTaken ? Fight : Box);
}

void StageRun::update(int wonStage, int boxValue, const RecordList<RoleDyncDB>& states,
                      const RecordList<ExpeditionMonsterDB>& nextEnemies) {
  step = wonStage;
  // Step 0 has no box, so it counts as taken and stage 1 opens with its fight. After a win at
  // stage 3, boxValue 0 keeps stage 3 current for its box, and any other value makes stage 4
  // current.
  boxTaken = wonStage == 0 || boxValue != 0;
  heroes.merge(states);
  enemies = withoutAbsent(nextEnemies);
}

void StageRun::restart(int resets, const RecordList<ExpeditionMonsterDB>& firstEnemies) {
  resetsUsed = resets;
  // update merges states, so those of the old run have to go first.
  heroes.clear();
  update(0, 0, {}, firstEnemies);
}

}  // namespace pelor
