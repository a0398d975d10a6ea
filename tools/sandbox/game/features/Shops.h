#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/records/MarketItemDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/ObjBase.h"

namespace pelor::sandbox {

class Visit;
struct World;

/// The items that a shop buys back as junk.
inline constexpr int junkItems[] = {10, 11, 12};

/// A character's refreshable shops: the states that the server told, and for each type the goods
/// of the cycle under way and the refreshes of the play day.
struct Shops {
  /// A type without a state is open for the market, the caravan and the arena, closed otherwise.
  /// The guild's shop has none here: it is open to a guild's members, and to no one else.
  RecordList<MarketStateDB> states;
  /// By shop type: the goods of its cycle, each marked once bought.
  std::map<int, RecordList<MarketItemDB>> goods;
  /// By shop type: the start of the cycle of those goods, in server seconds.
  std::map<int, std::int64_t> cycles;
  /// By shop type: how often new goods came since the shop first opened; each time the goods start
  /// one row further on.
  std::map<int, int> turns;
  /// By shop type: refreshes of the play day `refreshDay`.
  std::map<int, int> refreshes;
  int refreshDay = -1;
  /// Won fights (a sweep's runs among them) since a shop last opened for a while by itself.
  int winsToAShop = 0;
  /// Shop types and seconds: each opens for so long after the next won fight (a test hook's; not
  /// kept in the file).
  std::vector<std::pair<int, int>> openAfterWin;
};

/// The price under the first discount in force on the action, as the client reckons it: the
/// discount's per cent of it, rounded up; one of 100 or more leaves it whole.
std::int64_t discounted(const World& world, int action, std::int64_t cost);

/// What the shops tell at game entry.
void enterShops(Visit& visit);
/// Tells the guild's shop open or closed, after the player has joined or left a guild.
void tellGuildShop(Visit& visit);
/// After won fights (one, or a sweep's runs): the shops that open for a while then. Tells whether
/// one opened by itself, so that the black market of the world's own waits for a later win: its
/// notice, shown after the shops', would take the place of theirs.
bool shopsAfterWin(Visit& visit, int wins = 1);

}  // namespace pelor::sandbox
