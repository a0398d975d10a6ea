#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/EntityId.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"
#include "game/records/ResourceDB.h"

namespace pelor::sandbox {

struct GuildHall;
class Visit;
struct World;

/// The timed events that run on every server alike, the calendar's or the operator's: the daily
/// quests opened for a period, the discounts in force, the quests with a deadline, the counting
/// events, and the announced events (a banner and a trading draw). What each player has done of
/// them is counted here too, by the player's entity, and goes with the run.
struct TimedEventRun {
  struct Period {
    int startTime = 0;
    int endTime = 0;
  };
  struct Banner {
    int startTime = 0;
    int endTime = 0;
    std::string title;
    std::string content;
  };
  /// Summon heroes `target` times while it lasts.
  struct DrawCount : Period {
    int target = 0;
  };
  /// Hold the arena rank `rank` or better when it ends.
  struct ArenaRank : Period {
    int rank = 0;
    RecordList<ResourceDB> rewards;
  };

  RecordList<DailyQuestDB> quests;
  /// Whether the quests are those of the daily-quest sheet that the server opens, made once the
  /// sheets are there.
  bool questsOfSheet = false;
  /// The period that those quests get.
  int questsStart = 0;
  int questsEnd = 0;
  RecordList<DiscountActionDB> discounts;
  std::optional<Banner> banner;
  /// Quests of the quest sheet that each player is offered once, to be done by `questsEnd`.
  std::vector<int> timedQuests;
  std::set<EntityId> offeredQuests;
  std::optional<DrawCount> drawCount;
  std::optional<ArenaRank> arenaRank;
  std::optional<Banner> tradingDraw;
  /// By character and quest id: the count reached, kept after the reward has been taken, as the
  /// guild's ranking reads it.
  std::map<EntityId, std::map<int, int>> counts;
  /// By character: the quests whose reward has been taken.
  std::map<EntityId, std::set<int>> taken;
  /// By character: the paid gold ten-draws counted towards the next free one of the count of
  /// summons.
  std::map<EntityId, int> draws;
};

/// Runs the sample's timed events from `start` to `end`, in seconds since 1970, unless a run of
/// quests goes on: the calendar's week, on every server. True if it began a run, which each client
/// then has to be told.
bool renewTimedEvents(World& world, int start, int end);

/// When the next discount of the run begins that has not begun yet, in seconds since 1970; 0 when
/// none is to come. The client lists a discount only while it is in force, so it is told then.
int nextDiscountStart(const World& world);

/// Keeps the market's sale of a calendar's run to the end of the week, the days of the gold shop's
/// sale, as the calendar puts it: a world kept before held it for the whole week. A run of the
/// operator's, which begins when it is started, and its discounts stay as they are.
void keepTheWeeksSaleToItsWeekend(TimedEventRun& run);
/// Starts the market's sale of a calendar's run on Friday, with the gold shop's sale, which asks
/// the market's sale prices: a world kept before held it from Saturday, so that on Friday the gold
/// shop asked less than the market. A run of the operator's stays as it is.
void startTheWeeksSaleOnFriday(TimedEventRun& run);

/// When the harvest festival that the run's banner announces ends, in seconds since 1970; 0 while
/// none runs.
int harvestFestivalEnd(const World& world);

/// The statuses of the run's quests for the player, to go with the other daily quests' in one
/// list: a list of statuses replaces all that the client knew.
RecordList<IntInt> serverQuestStatuses(Visit& visit);
/// Tells each member of the guild who is in the guild's recharge count as it now stands, and the
/// player too, who may just have joined or left it.
void tellGuildRecharge(Visit& visit, const GuildHall& guild);
/// Sets what the player has done of a quest of the run, as the operator does, and tells it to the
/// player and, for a guild's quest, to the members who are in.
void setQuestCount(Visit& visit, int questId, int count);

}  // namespace pelor::sandbox
