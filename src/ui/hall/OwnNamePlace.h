#pragma once

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Geometry.h"

namespace pelor {
class DisplayObject;
class HallSceneUnit;
class Sprite;
}  // namespace pelor

namespace pelor::ui::hall {

struct LabelReturns;

// The placing of the player's own name in the town, and of the title over it, with the plates that
// make room for them: the part of `keepLabelsClear` that is the player's own.
namespace labels {

/// The faces of the townsfolk, each with its figure: of the parts that a figure draws, its quest
/// mark left out, the one that stands highest.
using FacesByFigure = std::vector<std::pair<const DisplayObject*, Rect>>;

/// Where the player's own figure stands, in the scene's space.
struct OwnFigure {
  /// The point of the figure's feet.
  Point feet;
  /// The top of what the figure draws, the rider's head on a mount, or none where unknown.
  std::optional<double> top;
  /// The top of the rider's or the walker's own figure, without the mount: a flier's wings beat
  /// up over the rider's head.
  std::optional<double> head;
  /// What the figure draws, rider and mount; empty where unknown.
  Rect drawn;
  /// What the rider, or the figure on foot, and the mount draw, each apart; empty where unknown.
  Rect rider;
  Rect mount;
  /// Whether it stands still, its walk ended.
  bool standing = false;
};

/// Where the player's own figure `avatar` stands, in the space of `scene`; a default one for none.
OwnFigure ownFigureOf(const Sprite& scene, const HallSceneUnit* avatar);

/// Where `placeOwnName` puts the player's own name: how far it moves along its line and down, how
/// far each plate that makes room for it moves across and up, and how many plates that it meets are
/// left to give way.
struct OwnPlace {
  int givingWay = 0;
  bool moved = false;
  double across = 0;
  double down = 0;
  std::vector<std::tuple<DisplayObject*, double, double>> plates;
};

/// Keeps the player's own name, and the title over it, close over the figure's head and clear of
/// the plates, so that the name is read as the player's and the plate of the figure that the
/// player stands at is read whole, on foot and riding alike. The name never climbs: where a plate
/// lies over it, it moves to the nearest place down, no further than onto the top of its figure's
/// head, or a little along its line, where it is clear of every plate; as before the figure that
/// the player has walked to, it then stands under that figure's plate. Beside a figure, where the
/// name meets its plate from the side, that plate slides along its line out of the way, still over
/// its figure, and off the `bareHeads` of the townsfolk who bear no plate. Where there is no such
/// place, as behind a figure or riding under one, the plate of the nearest figure that it meets
/// rises just over it, still over its own figure, and the other plates that the two meet slide
/// along their lines out of the way, off the eyes of the other `faces`, or give way; where that
/// plate would stand on its own figure's quest mark, the name goes down towards its figure's head
/// as far as leaves the plate room under the mark, as before the elder riding. A name that would
/// stand over another figure's plate reads as that figure's. With `withTitle`, the name and the
/// title over it are placed as one, and a plate rises over both only where its figure stands under
/// the name. `before` is where the name stood moved down and along its line at the frame before.
/// Gives the place, none where there is none; nothing is moved yet.
std::optional<OwnPlace> placeOwnName(const Sprite& scene, const Rect& view,
                                     const std::vector<Rect>& taken,
                                     const std::vector<Rect>& bareHeads, const FacesByFigure& faces,
                                     const std::vector<DisplayObject*>& plates,
                                     const OwnFigure& figure, const DisplayObject& own,
                                     const DisplayObject* ownTitle, bool withTitle, Point before);

/// Moves the player's own name, the title over it and the plates that make room for them to
/// their place.
void moveToPlace(const Sprite& scene, const OwnPlace& at, DisplayObject& own,
                 DisplayObject* ownTitle, LabelReturns& state);

/// Moves the player's own name, and the title over it, along its line to the nearest place where
/// it lies wholly on the screen and clear of what stands over the town, so that the player reads it
/// where the figure stands by the buttons, as at the gate from the harbour; where there is no such
/// place near it, it moves down over its figure as little as finds one, `deepest` at most, and
/// along its line there as little as it must, as under two columns of buttons by the screen's edge,
/// and else stays, and is left out. It moves along its line `along` of its length at most, and with
/// `feet` only as far as it still spans that point a label's room in from its end. With
/// `withTitle`, the title keeps clear with it. Says whether it stands clear.
bool moveOwnNameAside(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
                      DisplayObject& own, DisplayObject* ownTitle, bool withTitle, double deepest,
                      double along, LabelReturns& state, std::optional<double> feet = {});

/// Moves the player's own name, and the title over it with `withTitle`, off the `faces` of the
/// townsfolk that its figure does not hide: drawn over every figure, the name lay across the face
/// of one who stands behind the player, taller than the rider, as after a walk to the ground just
/// before the gem cutter. It goes down towards the rider's head, onto the tips of its hair at most,
/// or along its line a quarter of its length, or further while it still spans its figure's feet, to
/// the nearest place clear of the faces as they sway, of `taken` and of the plates, else, alone, to
/// the nearest that grazes their edges by no more than they sway (wholly clear of them where it
/// gave way at the frame before), and keeps the place of the frame before while it serves, as the
/// heads sway; where there is none, it stays,
/// and the town lets it give way while its figure stands.
/// Only a name, or with the title a name and title, that lies on a face moves; with the title, the
/// two keep off the faces together. Says whether the name stands clear of them.
bool offFaces(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
              const std::vector<Rect>& faces, const std::vector<DisplayObject*>& plates,
              const OwnFigure& figure, DisplayObject& own, DisplayObject* ownTitle, bool withTitle,
              LabelReturns& state);

/// Whether the player's own name lies across one of the `faces` that its figure does not hide,
/// its middle not within the figure by more than the heads sway: further into it than they sway,
/// or, where it `gaveWay` to one at the frame before, on it at all, unless its middle lies well
/// within the figure. So a name that grazes a face's edge stays read, and one given way to a face
/// that the figure's top, as it breathes, hides and shows at its edge does not come and go.
bool acrossAFace(const Sprite& scene, const std::vector<Rect>& faces, const OwnFigure& figure,
                 const DisplayObject& own, bool gaveWay);

}  // namespace labels
}  // namespace pelor::ui::hall
