#pragma once

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "ui/hall/bots/BotController.h"
#include "ui/hall/bots/GroundBehindTheMap.h"

namespace pelor::ui::hall {

/// Lets each avatar stroll: now and then it walks to a random spot, mostly near one of the city's
/// NPCs. The walks are straight and ignore the wall; a new one replaces an unfinished one. No
/// avatar stands on or walks over the ground behind the Map of the Realm. Nothing of it reaches
/// the server.
class MovearoundController : public BotController {
 public:
  /// One walk in this many goes anywhere on the ground rather than to an NPC.
  static constexpr int kFreeWalkOdds = 5;
  /// Seconds before an avatar's first walk, and between two walks: at most.
  static constexpr double kFirstDelay = 10;
  static constexpr double kNextDelay = 30;

  void init(const Ref<SceneManager>& sceneManager) override;

  /// Walks to a new spot, and schedules the next walk.
  void randomMove(const Ref<BotState>& bt, const Value& arg);

  /// Where an avatar placed at `spot` stands: there, or straight before the ground behind the map.
  Point standingSpot(Point spot) const;

 protected:
  void onBotAdded(const Ref<BotState>& bt) override;

 private:
  Point chooseTarget() const;

  /// Where the NPCs of the current city stand.
  std::vector<Point> posAll_;
  std::optional<GroundBehindTheMap> behindTheMap_;
};

/// A uniform draw from [low, high), in thousandths.
double randomBetween(double low, double high);

}  // namespace pelor::ui::hall
