#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"

namespace pelor {
class ResourceDB;
}

namespace pelor::ui::challenge {

using ChallengeRow = Row<SheetDailyActivityTypeData>;

/// What the screens of the challenges read of one type today, from the counters that the server
/// pushed. A type without a counter is closed.
struct ChallengeState {
  bool open = false;
  /// Never below 0, also for a counter that says more fights than the day allows.
  int triesLeft = 0;
  int tickets = 0;
  /// The item that pays for a fight once the tries are used up; 0 for none.
  int ticketItem = 0;
  /// Seconds, with their fraction; above 0 while the type cools down.
  double cooldownLeft = 0;
  /// Whether the player's level reaches the first difficulty.
  bool allowed = false;
  /// The first difficulty's player level.
  int openLevel = 0;

  bool coolingDown() const { return cooldownLeft > 0; }
  /// A try or a ticket pays for a fight.
  bool canPay() const { return triesLeft > 0 || tickets > 0; }
};

ChallengeState stateOf(int type);

/// The rows of a combat type that the daily list shows, in its order: the open ones first; among
/// those, the ones with tries left; among those, the ones that the player's level reaches;
/// among those, the ones that are not cooling down. Rows alike keep the sheet's order.
std::vector<ChallengeRow> listedChallenges(int combatType);

/// Whether the type is one of the bosses, which take turns from day to day.
bool isBoss(int type);
/// When a boss that is not today's opens; empty for today's, and for every boss while none is
/// open.
std::string bossOpenTime(int type);

/// When the type opens, as its card says while it is closed and its tooltip says unless it is
/// today's boss; empty for a type that has no such text.
std::string openTimeText(int type);

/// The different rewards that the type's difficulties may drop, without chips, in sheet order.
std::vector<Ref<ResourceDB>> dropsOf(int type);

}  // namespace pelor::ui::challenge
