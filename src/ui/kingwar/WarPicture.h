#pragma once

#include <string>

namespace pelor {
class Sprite;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The picture behind the bracket and the final, of the window's 800 × 450, grown evenly about the
/// window's centre to the screen's whole height on a screen taller than 16:9, where the bar stands
/// at the screen's foot below the window.
void addWarPicture(Sprite& window, const std::string& picture);

}  // namespace pelor::ui::kingwar
