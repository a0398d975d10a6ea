#include <algorithm>
#include <cstdint>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetMountData.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int lastLevel = 15;
constexpr int laterFeedLevel = 12;
constexpr int noGoldLevel = 13;
constexpr int goldPerFeedItem = 20;
/// At most so many feeds a request; the client asks for a level's batch.
constexpr int mostFeeds = 100;

enum FeedType { FirstItem = 0, Gold = 1, LaterItem = 2 };

/// Luck of one feed: a tenth of the level's bar, at least 1.
int luckPerFeed(const SheetMountData& level) {
  return std::max(1, level.MaxLuck / 10);
}

/// Feeds one at a time, each paid on its own, until the times are used or the bar fills; a full
/// bar gives the next level with no luck. The bag or the purse is pushed before the reply, and
/// the new level only comes with it.
void feedMount(Visit& visit, const request::FeedMount& feed) {
  Player& player = visit.player();
  const int level = player.MountLevel;
  const auto row = SheetMountData::findByPK(level);
  if (!row || level >= lastLevel || feed.times < 1 || feed.times > mostFeeds)
    return feed.reply(refused, level, player.MountLuck.value());
  const bool fitsLevel = feed.type == FirstItem   ? level < laterFeedLevel
                         : feed.type == LaterItem ? level >= laterFeedLevel
                         : feed.type == Gold      ? level < noGoldLevel
                                                  : false;
  const std::int64_t each =
      feed.type == Gold ? std::int64_t{goldPerFeedItem} * row->FeedCost : row->FeedCost;
  const int itemId = feed.type == FirstItem ? 17 : 18;
  const std::int64_t held =
      feed.type == Gold ? std::int64_t{player.Gold.value()} : visit.countOf(itemId);
  if (!fitsLevel || each <= 0 || held < each * feed.times)
    return feed.reply(refused, level, player.MountLuck.value());

  int luck = std::max(0, player.MountLuck.value());
  int feeds = 0;
  bool levelled = false;
  while (feeds < feed.times && !levelled) {
    ++feeds;
    luck += luckPerFeed(*row);
    levelled = luck >= row->MaxLuck;
  }
  if (feed.type == Gold) {
    visit.addGold(static_cast<int>(-each * feeds));
  } else {
    visit.addItem(itemId, static_cast<int>(-each * feeds));
  }
  if (levelled) {
    player.MountLevel = level + 1;
    luck = 0;
  }
  player.MountLuck = luck;
  feed.reply(0, player.MountLevel.value(), luck);
}

/// `mount.set LEVEL LUCK`: the level and luck of the player who entered last, pushed at once.
void setMount(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a level and a luck");
  const int level = integerArgument(arguments, 0);
  const auto row = SheetMountData::findByPK(level);
  if (!row) throw Error("there is no mount level {}", level);
  const int luck = integerArgument(arguments, 1);
  if (luck < 0 || (level < lastLevel && luck >= row->MaxLuck))
    throw Error("the luck of level {} runs from 0 below {}", level, row->MaxLuck);
  Visit& visit = enteredLast(server);
  visit.player().MountLevel = level;
  visit.player().MountLuck = luck;
  visit.push().UpdateMountLevel(level, luck);
  pushHeroesEquipment(visit);
}

}  // namespace

void serveMount(Visit& visit) {
  visit.on<request::FeedMount>(feedMount);
}

void controlMount(GameServer& server) {
  server.controls.add("mount.set", "LEVEL LUCK", "sets the mount of the player who entered last",
                      [&server](const Controls::Arguments& a) { setMount(server, a); });
}

}  // namespace pelor::sandbox
