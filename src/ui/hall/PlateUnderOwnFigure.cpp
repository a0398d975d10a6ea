#include "ui/hall/PlateUnderOwnFigure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/display/Sprite.h"
#include "ui/hall/LabelRoom.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/TownLabels.h"

namespace pelor::ui::hall::labels {
namespace {

/// How far a plate that the player's own figure hides rises at most to come out from under it:
/// over the rider's head and the name over it.
constexpr double kOffFigureRise = 160;
/// The steps in which such a plate is moved.
constexpr double kOffFigureStep = 2;

}  // namespace

bool clearOfOwnFigure(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
                      const std::vector<DisplayObject*>& plates, const OwnFigure& figure,
                      const Rect& name, const Rect& title,
                      const std::unordered_set<const DisplayObject*>& moved, LabelReturns& state) {
  std::unordered_map<const DisplayObject*, std::pair<double, double>> kept;
  std::swap(kept, state.offOwnFigure);
  std::unordered_map<const DisplayObject*, LabelReturns::OffOwnFigureSearch> searched;
  std::swap(searched, state.offOwnFigureSearch);
  bool titleGivesWay = false;
  if (!figure.standing) return titleGivesWay;
  std::vector<Rect> parts;
  for (const Rect& part : {figure.rider, figure.mount}) {
    if (!part.isEmpty()) parts.push_back(part);
  }
  // A box that clips a plate's end or edge, as a mount's antlers or a rider's blade, leaves it
  // read; one over a quarter of its length and half its height hides it.
  const auto hides = [&](const Rect& at) {
    return std::ranges::any_of(parts, [&](const Rect& part) {
      const Rect over = part.intersection(at);
      return !over.isEmpty() && over.width >= at.width / 4 && over.height >= at.height / 2;
    });
  };
  std::vector<Rect> bounds;
  for (const DisplayObject* plate : plates) bounds.push_back(plate->boundsIn(scene));
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const Rect at = bounds[i];
    const auto parent = plates[i]->parent();
    if (at.isEmpty() || !parent || !hides(at) || moved.contains(plates[i])) continue;
    // Still over its own figure, a label's room in from its end, as a plate that slides.
    const double feet = scene.globalToLocal(parent->localToGlobal({0, 0})).x;
    const double reach = at.width / 2 - kLabelRoomX;
    bool overTitle = !titleGivesWay && !title.isEmpty();
    // Its figure's quest mark: risen over it, as Elder Maren's beside the rider at the fountain,
    // the plate stood far over her head and read as the name of the house behind.
    Rect ownMark;
    if (const auto npc = refCast<NPCSceneUnit>(parent); npc && npc->questMark())
      ownMark = npc->questMark()->boundsIn(scene);
    const auto fits = [&](double across, double up) {
      const Rect moved{at.x + across, at.y - up, at.width, at.height};
      const Rect room = withRoom(moved);
      const Rect clear = grown(room, kReturnMargin, kReturnMargin);
      // Clear of the figure altogether; and over the title, as one risen over the name and the
      // title, a plate stood far above its own figure's head, over the player's own title.
      if (std::abs(moved.center().x - feet) > reach || !within(moved, view) ||
          overlaps(moved, parts) || overlaps(room, taken) || !clear.intersection(name).isEmpty() ||
          (!ownMark.isEmpty() && moved.bottom() <= ownMark.y) ||
          (overTitle && (!clear.intersection(title).isEmpty() || moved.center().y < name.y)))
        return false;
      for (std::size_t j = 0; j < bounds.size(); ++j) {
        if (j != i && !bounds[j].isEmpty() && !room.intersection(bounds[j]).isEmpty()) return false;
      }
      return true;
    };
    // What the way out is worked out from, but what sways as the figures stand, which moves a
    // place by a unit or so and opens none that serves for long: the player's own figure's and
    // the townsfolk's boxes, and what stands over the town, with the marks over their heads.
    // Where the player's figure stands, the screen, the name and the title and every plate where
    // it stands now stay the same, a plate that found no place at the frame before stays without
    // a search, and one for which the title gave way keeps the place it found while that serves
    // without first searching again over the title: a figure at rest searches once, and not at
    // every frame as it sways.
    std::vector<double> inputs{figure.feet.x, figure.feet.y, feet, overTitle ? 1.0 : 0.0};
    const auto add = [&](const Rect& r) {
      inputs.insert(inputs.end(), {r.x, r.y, r.width, r.height});
    };
    for (const Rect& r : {view, name, title}) add(r);
    for (const Rect& r : bounds) add(r);
    auto& search = state.offOwnFigureSearch[plates[i]];
    if (const auto before = searched.find(plates[i]); before != searched.end())
      search = std::move(before->second);
    const bool overTitleFirst = overTitle;
    if (std::ranges::equal(search.from, inputs,
                           [](double a, double b) { return std::abs(a - b) < kOffFigureStep; })) {
      if (!search.to) continue;
      if (search.titleGaveWay) overTitle = false;
    } else {
      search = {std::move(inputs), std::nullopt, false};
    }
    std::optional<std::pair<double, double>> best;
    if (const auto before = kept.find(plates[i]);
        before != kept.end() && fits(before->second.first, before->second.second)) {
      best = before->second;
    } else {
      kept.erase(plates[i]);
    }
    // The nearest place, along its line or up, or both; where there is none clear of the title,
    // the title gives way, as it does to a plate that rises over the name.
    const double from = feet - reach - at.center().x;
    const double to = feet + reach - at.center().x;
    const auto nearest = [&] {
      for (double up = 0; up <= kOffFigureRise; up += kOffFigureStep) {
        if (best && up >= std::abs(best->first) + best->second) break;
        for (double across = std::ceil(from / kOffFigureStep) * kOffFigureStep; across <= to;
             across += kOffFigureStep) {
          if (best && std::abs(across) + up >= std::abs(best->first) + best->second) continue;
          if (fits(across, up)) best = std::pair{across, up};
        }
      }
    };
    if (!best) nearest();
    if (!best && overTitle) {
      overTitle = false;
      nearest();
    }
    search.to = best;
    search.titleGaveWay = best && overTitleFirst && !overTitle;
    titleGivesWay = titleGivesWay || search.titleGaveWay;
    if (!best) continue;
    move(scene, *plates[i], best->first, best->second, state.plates[plates[i]]);
    bounds[i] = Rect{at.x + best->first, at.y - best->second, at.width, at.height};
    state.offOwnFigure[plates[i]] = *best;
  }
  return titleGivesWay;
}

}  // namespace pelor::ui::hall::labels
