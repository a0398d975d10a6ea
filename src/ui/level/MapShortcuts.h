#pragma once

namespace pelor {
class Sprite;
}  // namespace pelor

namespace pelor::ui::level {

/// In the top left corner, the button of the first of the life and task windows that is open and
/// has something waiting; none when neither does. It returns to the map.
void addMapShortcut(Sprite& map);

}  // namespace pelor::ui::level
