#pragma once

#include <unordered_set>
#include <vector>

#include "engine/render/Geometry.h"
#include "ui/hall/OwnNamePlace.h"

namespace pelor {
class DisplayObject;
class Sprite;
}  // namespace pelor

// The townsfolk's plates that the player's own figure, standing still, hides, moved out from under
// it.
namespace pelor::ui::hall::labels {

/// Moves each plate that the player's own figure, standing still, hides, as where a walk to the
/// ground ends on it (the figure is drawn over every townsperson and plate): along its line out
/// from under the figure, as far as it still stands over its own figure, else up over it, and over
/// the player's `name` where it stands above, to the nearest such place on the screen, off what
/// stands over the town (`taken`, with the quest marks) and clear of the other plates. It keeps
/// clear of the `title` read over the name where it can; where it cannot, the title gives way, as
/// it does to a plate that rises over the name: says whether it does. One that finds no place
/// stays. The plates in `moved` have their place beside the name already. The place of the frame
/// before is kept while it serves, as the figure sways.
bool clearOfOwnFigure(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
                      const std::vector<DisplayObject*>& plates, const OwnFigure& figure,
                      const Rect& name, const Rect& title,
                      const std::unordered_set<const DisplayObject*>& moved, LabelReturns& state);

}  // namespace pelor::ui::hall::labels
