#pragma once

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "ui/hall/bots/BotController.h"
#include "ui/hall/bots/GroundBehind.h"
#include "ui/hall/bots/PlatesInSight.h"

namespace pelor {
class CommonScene;
}

namespace pelor::ui::hall {

/// Lets each avatar stroll: now and then it walks to a random spot, mostly near one of the city's
/// NPCs. The walks are straight and ignore the wall; a new one replaces an unfinished one. No
/// avatar stands on or walks over the ground behind the Map of the Realm, nor stops where its
/// figure hides a townsperson's plate, a gate's sign, the figure of one who bears no plate or the
/// player's own figure; a walker who stands where the player comes, or whose walk ends there, walks
/// on. Nothing of it reaches the server.
class MovearoundController : public BotController {
 public:
  /// One walk in this many goes anywhere on the ground rather than to an NPC.
  static constexpr int kFreeWalkOdds = 5;
  /// Seconds before an avatar's first walk, and between two walks: at most.
  static constexpr double kFirstDelay = 10;
  static constexpr double kNextDelay = 30;
  /// How far the player's own figure, or the end of its walk, moves before the walkers look again
  /// whether they stand in its way.
  static constexpr double kMovedOn = 4;

  void init(const Ref<SceneManager>& sceneManager) override;

  /// Walks to a new spot, and schedules the next walk.
  void randomMove(const Ref<BotState>& bt, const Value& arg);

  /// How far to the right a walk may end, and an avatar be placed.
  static constexpr double kWalksRight = 2400;
  static constexpr double kPlacedRight = 1990;

  /// Where `unit`, placed at `spot`, stands: there, or straight before the ground behind the map or
  /// the fountain, or beside the plates and signs that its figure would hide there, left of
  /// `right`.
  Point standingSpot(Point spot, const UnitData& unit, double right = kPlacedRight) const;
  /// Has the stops that follow keep the player's own figure in sight, where it stands or where its
  /// walk ends; each walk asks again.
  void keepThePlayerInSight();
  /// The height of the label of `unit` over its feet, in its own units: where its figure ends.
  static double figureHeight(const UnitData& unit);

  /// Runs the tasks due, and where the player's own figure has come, or its walk leads, somewhere
  /// new, has the walkers who stand there, or whose walk ends there, step aside out of its way; so
  /// too where a townsperson's quest mark has come, with its figure, since the last frame.
  void advanceTime(double seconds) override;

 protected:
  void onBotAdded(const Ref<BotState>& bt) override;

 private:
  Point chooseTarget() const;
  /// Where a walk from `from` to `target` ends without crossing the ground behind the map or the
  /// fountain.
  Point aroundTheGrounds(Point from, Point target, const UnitData& unit) const;
  /// The end of a straight walk from `from` toward `target` that crosses none of those grounds.
  Point walkTo(Point from, Point target) const;
  bool crossesAGround(Point from, Point to) const;
  /// Whether `unit` standing at `feet` hides a plate or a sign.
  bool hidesPlates(Point feet, const UnitData& unit) const;
  /// Sends each walker whose stop hides the player's own figure, where it stands or where its walk
  /// ends, to the nearest stop that leaves it in sight; while the town is `coming`, one that still
  /// stands where it was placed is placed there at once.
  void makeWayForThePlayer(bool coming);
  /// Whether the town has come: the player's own figure, its name laid out or its walk begun, and
  /// the townsfolk's figures, quest marks and all.
  static bool townHasCome(const CommonScene& scene, bool nameKnown);
  /// Where the player's own name is drawn in `scene`'s unit layer, once it is laid out.
  static std::optional<Rect> ownNameOf(const CommonScene& scene);

  /// Where the player's own figure stood, or its walk led, when the walkers last made way for it.
  std::optional<Point> ownSpot_;
  /// Where the player's own name stood, where it stood still, when the walkers last made way.
  std::optional<Rect> ownName_;
  /// Where the townsfolk stand who bear a quest mark, as far as their figures have come.
  std::vector<Point> marked_;
  /// The walkers are placed as the list of the city's players comes, which may be before the town
  /// has: those placed where the player's name, or a townsperson's figure, then came are placed
  /// again, until it has come, or for this long at most once the player's figure stands there.
  bool townCome_ = false;
  double comingFor_ = 0;
  static constexpr double kMostWaitForTheTown = 3;

  /// Where the NPCs of the current city stand.
  std::vector<Point> posAll_;
  std::vector<GroundBehind> behind_;
  std::optional<PlatesInSight> plates_;
};

/// A uniform draw from [low, high), in thousandths.
double randomBetween(double low, double high);

}  // namespace pelor::ui::hall
