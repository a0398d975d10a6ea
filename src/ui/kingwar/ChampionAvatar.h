#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"

namespace pelor {
class HallSceneUnit;
class KingsWarCombatPlayerDB;
class Sprite;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// A champion's avatar in the town's look, at 1.2, standing at `feet` of `parent` on the main
/// clock: camp 1 faces right, camp 2 left.
Ref<HallSceneUnit> addChampionAvatar(Sprite& parent, const KingsWarCombatPlayerDB& champion,
                                     int camp, Point feet);

}  // namespace pelor::ui::kingwar
