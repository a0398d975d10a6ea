#pragma once

#include "game/records/ObjBase.h"

namespace pelor {
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::expedition {

/// Shows what a time-rift box of stage 5, 10 or 15 held with its reveal, in the tooltip slot:
/// the silver of the fifth rolling in, the life stones of the tenth on the gamble board, the item
/// of the fifteenth spinning in among decoys. A fifth or fifteenth whose first reward is of another
/// kind shows nothing: the rewards have arrived by push.
void revealBox(int stage, const RecordList<ResourceDB>& rewards);

}  // namespace pelor::ui::expedition
