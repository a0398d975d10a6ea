#pragma once

#include "engine/base/Ref.h"
#include "engine/display/Placement.h"

namespace pelor {
class DisplayObject;
class Sprite;
}  // namespace pelor

namespace pelor::ui::level {

/// A page arrow of the map, standing at the edge that `at` names and vertically centred there.
/// It dispatches `Triggered`.
Ref<DisplayObject> addPageArrow(Sprite& map, const Placement& at, bool pointsRight);

/// In the top left corner, the button of the first of the life and task windows that is open and
/// has something waiting; none when neither does. It returns to the map.
void addMapShortcut(Sprite& map);

}  // namespace pelor::ui::level
