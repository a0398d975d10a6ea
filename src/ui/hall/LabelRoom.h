#pragma once

#include <vector>

#include "engine/render/Geometry.h"

namespace pelor {
class DisplayObject;
class Sprite;
}  // namespace pelor

namespace pelor::ui::hall {

struct LiftedLabel;

/// The room that the town's labels keep about them, and the moves that make it, shared by the
/// placing of the player's own name and of all the other labels.
namespace labels {

/// The room a label keeps beside and above or below it.
inline constexpr double kLabelRoomX = 6;
inline constexpr double kLabelRoomY = 2;
/// What a name left out needs more than one shown before it comes back, a few units more room (and
/// a few frames clear): without them, a name that moves along a title, another name or the
/// screen's edge, or passes a gap between two, would come and go from frame to frame.
inline constexpr double kReturnMargin = 4;
/// The room that the player's own name and title keep about a quest mark, more than a label's
/// own beside it, so that the mark does not read as a letter of the name.
inline constexpr double kMarkRoomX = 8, kMarkRoomY = 2;

bool overlaps(const Rect& rect, const std::vector<Rect>& others);
Rect grown(const Rect& rect, double across, double down);
/// The room a label keeps about it, so that two that stand side by side do not read as one.
Rect withRoom(const Rect& rect);
/// Of `others`, those that meet `reach`: the only ones that a rect within it can overlap, kept so
/// that a search over many places near a label tries each against a few rather than against all
/// that the overlay draws.
std::vector<Rect> meeting(const std::vector<Rect>& others, const Rect& reach);
/// Whether `rect` lies wholly within `view`.
bool within(const Rect& rect, const Rect& view);
/// Puts back a label that was moved at the frame before, unless its figure has placed it anew
/// since.
void putBack(DisplayObject& label, LiftedLabel& lifted);
/// Moves a label `across` units of the scene to the right and `up` units up, adding to how far it
/// was moved already at this frame.
void move(const Sprite& scene, DisplayObject& label, double across, double up, LiftedLabel& lifted);

}  // namespace labels
}  // namespace pelor::ui::hall
