#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;
class SceneManager;

/// The overlay that a kind of fight shows under its heads-up display: boss challenges, the team
/// ladder, replays and the guild dungeon have one; every other kind has none.
Ref<DisplayObject> makeSceneOverlay(const SceneManager& director);

}  // namespace pelor
