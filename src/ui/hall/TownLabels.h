#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor {
class DisplayObject;
class Sprite;
struct Rect;
}  // namespace pelor

namespace pelor::ui::hall {

/// A label moved from where its figure put it: to where, and how far to the right and up.
struct LiftedLabel {
  const DisplayObject* label = nullptr;
  double x = 0;
  double y = 0;
  double across = 0;
  double by = 0;
};

/// What the town's labels keep from one frame to the next: the names left out that are clear
/// again, each with the frames it has been clear for, and the player's own name and title where
/// they stand lifted over a plate.
struct LabelReturns {
  std::unordered_map<const DisplayObject*, int> clearFor;
  LiftedLabel name;
  LiftedLabel title;
  /// How far the player's own name stood moved down and along its line, in the scene's units, off
  /// the plates over it: it keeps that place while it serves, as the plates sway.
  double grazeAcross = 0;
  double grazeDown = 0;
  /// How far the player's own name stood moved, along its line and down, off the faces of the
  /// townsfolk behind it: it keeps that place while it serves, as the heads sway.
  double offFacesAcross = 0;
  double offFacesDown = 0;
  /// Whether the title gave way at the frame before for the name to come off a face, or lay on
  /// one: it comes back only once clear of the faces as they sway.
  bool titleOffFaces = false;
  /// Whether the name gave way at the frame before, finding no place off the faces while its
  /// figure stood before them: it comes back only once clear of them as they sway, or as the
  /// figure walks off.
  bool nameOffFaces = false;
  /// The plates slid along their line onto the screen, or risen over the player's own name, by
  /// plate.
  std::unordered_map<const DisplayObject*, LiftedLabel> plates;
  /// How far each plate stood moved out from under the player's own figure, across and up.
  std::unordered_map<const DisplayObject*, std::pair<double, double>> offOwnFigure;
  /// For each plate that the figure hid at the frame before, what its way out from under the
  /// figure was worked out from, where it went, if anywhere, and whether the title gave way to
  /// it, so that a plate under a figure at rest searches once, not at each frame.
  struct OffOwnFigureSearch {
    std::vector<double> from;
    std::optional<std::pair<double, double>> to;
    bool titleGaveWay = false;
  };
  std::unordered_map<const DisplayObject*, OffOwnFigureSearch> offOwnFigureSearch;
};

/// Keeps the town's names, the avatars' titles and the figures' plates off what the overlay draws
/// (its buttons with the counts and dots beside them, the header and the amounts; the chat lines,
/// which run over the town at its foot as the names do, are not among them) and off one another,
/// with a little room between two, so that the overlay stays readable and no two names read as one.
/// One that lies over what the overlay draws, too near one kept before it, or not wholly on the
/// screen, is left out (drawn at alpha 0) until it has been clear, with a little more room, for a
/// few frames: first the player's own name and the title over it, then the figures' plates, then
/// the other avatars' titles and the other players' names, those shown before those left out, each
/// from the nearest, lowest on the screen, back. The player's own name and title are placed as one:
/// what follows for the name holds for the two together, so that the plates make room for the
/// title as for the name, and a plate that rises over the name rises over the title; where the
/// plates cannot make room for both, where a plate beside that makes room for the name alone
/// would give way to the title, or where the plate that would rise over both does not stand under
/// the name, the title gives way instead, as the plates name the townsfolk whom the player looks
/// for, over their heads. The player's own name never climbs over a plate, on
/// foot or riding: one that would lie under a plate, as before the figure that the player has
/// walked to, moves down towards its figure's head or a little along its line until the plates are
/// clear of it; beside a figure, its plate slides along its line out of the way as far as it still
/// stands over it; where there is no room for either, the plate of the nearest figure rises over it
/// and the others slide out of the way as far as they still stand over their figures, or, standing
/// just under the name, drop a little towards their figures' heads, or give way, so that the name
/// reads as the player's and that plate is read whole; of the plates that could rise, the one that
/// leaves fewest giving way does, the nearest of those.
/// The player's own name that would lie over the overlay, as where the player stands by the column
/// of buttons, stands moved along its line to the nearest place clear of it, the title with it;
/// where the two find none near, the name takes one alone and the title gives way, going down over
/// its figure where it finds none along its line, though not off `above`, under which it gives
/// way while it stands, and the name is left out only where there is none near for it either. A
/// plate that runs off the side of the screen, as that of a figure standing at its edge, slides
/// along its line onto it as far as it still stands over its figure, so that the figure that a tap
/// there walks to is named; that of a figure off the screen stays off it. The player's own name and
/// title keep off the townsfolk's quest marks too, with more room beside them than a label keeps,
/// and no plate slides or rises onto a mark to make room for them; the other labels cross the marks
/// as they cross the figures. Drawn over every figure, the player's own name and title keep off the
/// faces of the townsfolk that its figure leaves in sight; where the name finds no place off them
/// while its figure stands, as right before a townsperson a head taller where a walk to it ends,
/// it gives way with the title until the figure walks off or the faces are clear. What hides a
/// name for other reasons is left as it is.
/// A townsperson's quest mark under what the overlay draws gives way as a label does, its figure
/// staying; a plate under it first moves the least way clear: a few units down or up, down as far
/// as its own figure's head, or along its line.
///
/// `scene` is the space in which all of them are compared, and `view` the screen in it; `own` is
/// the player's name, or null; `above` is what stands over the town besides the overlay, such as
/// the guide's bubble, or null; `returns` is kept from one frame to the next.
void keepLabelsClear(const Sprite& scene, const Rect& view, const Sprite& overlay,
                     const Sprite& names, const Sprite& figures, DisplayObject* own,
                     const DisplayObject* above, LabelReturns& returns);

}  // namespace pelor::ui::hall
