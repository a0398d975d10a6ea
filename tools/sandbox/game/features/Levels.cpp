/*
 * Serves the level requests of one visit: campaign fights, daily challenges, sweeps and elite
 * resets. A fight runs in two halves. `enterLevel` checks the request, begins the `Fight` and
 * stores its drops and an `onWin` callback in it; the callback, `winLevel` or `winChallenge`,
 * later charges power and records stars, tries and progress. A sweep has no fight, so it pays and
 * hands out its gains within the request. Both paths share the player's power, the star map and
 * the elite records, and changes to the records are pushed to the client before the reply.
 */
#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/NormalDungeonDB.h"
#include "game/records/SweepResource.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Shops.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int triesPerDay = 3;
constexpr int mostStars = 3;
// An elite id is far above a fresh player's highest elite id of 0, so `isOpen` can't reach it by
// adding one and names this id instead.
constexpr int firstEliteLevel = 10000;
// Also the answer of `triesLeft` for levels that count no tries, which makes ten the most runs in
// one sweep of such a level.
constexpr int batchOfRuns = 10;
constexpr int vipForBatch = 4;
constexpr int vipForGoldOnly = 1;
// Gold prices of an elite reset, picked by the resets already recorded for that level.
constexpr std::array resetPrices{20, 50, 100};

using Level = SheetDungeonLevelData;

Ref<ResourceDB> resource(int type, int arg, int num) {
  const auto entry = make<ResourceDB>();
  entry->Type = type;
  entry->Arg = arg;
  entry->Num = num;
  return entry;
}

/// What a bundle of the reward sheet holds. The sandbox draws no chances: everything drops.
RecordList<ResourceDB> bundle(int rewardId) {
  RecordList<ResourceDB> drops;
  // An id of 0 or less stands for no bundle and gives an empty list, so callers pass sheet values
  // on unchecked.
  if (rewardId <= 0) return drops;
  for (const auto reward : SheetRewardData::findByID(rewardId))
    drops.push_back(resource(reward->rewardType, reward->RewardId, reward->RewardNum));
  return drops;
}

bool isCampaign(const Level& level) {
  return level.Type == Enums::DungeonLevelType_Normal ||
         level.Type == Enums::DungeonLevelType_Elite;
}

int highestPassed(const Player& player, int type) {
  return type == Enums::DungeonLevelType_Elite ? player.MaxEliteDungeonId
                                               : player.MaxNormalDungeonId;
}

// Only the highest passed id is kept, so every level of the same kind with an id up to it counts
// as passed. With 12 as the highest normal level, 12 is passed and 13 is not; an id without a row
// is not passed.
bool isPassed(const Player& player, int levelId) {
  const auto level = Level::findByPK(levelId);
  return level && highestPassed(player, level->Type) >= levelId;
}

/// The level after the highest passed one of its kind, or one passed before; an elite level also
/// needs the normal level that carries it.
bool isOpen(const Player& player, const Level& level) {
  const int highest = highestPassed(player, level.Type);
  // With no elite level passed, `highest + 1` is 1 and only the second clause lets 10000 through.
  // Once 10000 is passed, the first clause opens 10001.
  const bool next = level.ID <= highest + 1 || (highest == 0 && level.ID == firstEliteLevel);
  if (level.Type == Enums::DungeonLevelType_Normal) return level.ID <= highest + 1;
  // The level config row that names this elite level has the id of the normal level that must be
  // passed first. Without such a row the elite level stays shut.
  const auto carrier = SheetLevelConfigData::findByEliteLevelId(level.ID);
  return carrier && isPassed(player, carrier->ID) && next;
}

// Three less the fights already recorded for an elite level, so 2 recorded leave 1. Other kinds
// get a constant that `useTries` never lowers.
int triesLeft(Visit& visit, const Level& level) {
  if (level.Type != Enums::DungeonLevelType_Elite) return batchOfRuns;
  return triesPerDay - eliteRecord(visit, level.ID)->CombatTimes;
}

void useTries(Visit& visit, const Level& level, int count) {
  if (level.Type != Enums::DungeonLevelType_Elite) return;
  const auto record = eliteRecord(visit, level.ID);
  record->CombatTimes += count;
  visit.push().UpdateEliteLevelInfo(record);
}

/// Three stars with no hero lost, two with one, one with more.
int starsFor(int deathCount) {
  return std::max(mostStars - deathCount, 1);
}

void recordStars(Visit& visit, const Level& level, int stars) {
  // A level won for the first time gets an entry of 0 here, which any result beats. A poorer win
  // later keeps the better count, and the push carries that best count, not the latest one.
  int& best = visit.character->stars[level.ID];
  best = std::max(best, stars);
  const auto record = make<LevelStarDB>();
  record->Id = level.ID;
  record->Star = best;
  visit.push().UpdateLevelInfo(record);
}

// Winning an old level again changes nothing here: the maximum only rises, and feats are counted
// only when it does. Quests are followed for normal levels alone. The maximum is set inside the
// push call, so `followQuests` already sees the new one.
void recordPass(Visit& visit, const Level& level) {
  Player& player = visit.player();
  if (level.Type == Enums::DungeonLevelType_Normal && level.ID > player.MaxNormalDungeonId) {
    visit.push().UpdateNormalMaxLevelId(player.MaxNormalDungeonId = level.ID);
    followQuests(visit);
    countFeat(visit, feats::levelsPassed);
  } else if (level.Type == Enums::DungeonLevelType_Elite && level.ID > player.MaxEliteDungeonId) {
    visit.push().UpdateEliteMaxLevelId(player.MaxEliteDungeonId = level.ID);
    countFeat(visit, feats::levelsPassed);
  }
}

/// The experience and silver of one win, then the drops, each kind once: what the level's drops
/// and the world's give of the same counts together.
void addLevelGains(const Level& level, const Fight& fight, RecordList<ResourceDB>& rewards) {
  rewards.push_back(resource(Enums::eResourceType_PlayerExp, 0, level.Exp));
  rewards.push_back(resource(Enums::eResourceType_Exp, 0, level.Exp));
  // Silver from drops is folded into the level's own: a level with 500 and drops of 200 and 100
  // gives one entry of 800. The loop further down therefore skips money.
  int silver = level.Money;
  for (const auto& drop : fight.drops) {
    if (drop->Type == Enums::eResourceType_Money) silver += drop->Num;
  }
  rewards.push_back(resource(Enums::eResourceType_Money, 0, silver));
  // Kept as an offset because `push_back` may move the list and spoil an iterator. Searching from
  // here on also keeps drops from being merged into the experience and silver entries above.
  const auto firstDrop = static_cast<std::ptrdiff_t>(rewards.size());
  for (const auto& drop : fight.drops) {
    if (drop->Type == Enums::eResourceType_Money) continue;
    const auto same = std::find_if(rewards.begin() + firstDrop, rewards.end(), [&](const auto& r) {
      return r->Type == drop->Type && r->Arg == drop->Arg;
    });
    if (same != rewards.end()) {
      (*same)->Num = (*same)->Num + drop->Num;
    } else {
      // A new record rather than the drop itself, because a later drop of the same kind adds to it
      // and the list in `fight.drops` must keep its own counts.
      rewards.push_back(resource(drop->Type, drop->Arg, drop->Num));
    }
  }
}

// Runs as the fight's `onWin`, so power and the elite try are charged for a win and not on entry.
// Returns the stars to show, 0 for a level outside the campaign, which still pays its power and
// gives its gains.
int winLevel(Visit& visit, const Fight& fight, int deathCount, RecordList<ResourceDB>& rewards) {
  const auto level = Level::findByPK(fight.levelId);
  if (!level) return 0;
  visit.addPower(-level->CostPower);
  addLevelGains(*level, fight, rewards);
  if (!isCampaign(*level)) return 0;
  useTries(visit, *level, 1);
  const int stars = starsFor(deathCount);
  recordStars(visit, *level, stars);
  recordPass(visit, *level);
  return stars;
}

RecordList<ResourceDB> worldDrops(const Level& level) {
  auto drops = bundle(level.WorldRewardId);
  // The soul stone is a single item on top of the world bundle; an id of 0 means the level has
  // none.
  if (level.SoulStoneID > 0)
    drops.push_back(resource(Enums::eResourceType_Item, level.SoulStoneID, 1));
  return drops;
}

/// Sends the player into the level's fight, or says why not.
template <class Request>
void enterLevel(Visit& visit, const Request& asked, int levelId, int sceneType, int configType) {
  // Every check that can refuse comes before `beginFight`, so a refused request leaves the current
  // fight in place. The order also picks the answer: a shut level or too little power is
  // `refused`, and only then are the tries looked at.
  const auto level = Level::findByPK(levelId);
  const Player& player = visit.player();
  if (!level || (isCampaign(*level) && !isOpen(player, *level)) || level->CostPower > player.Power)
    return asked.reply(refused, {}, {}, {});
  if (triesLeft(visit, *level) <= 0) return asked.reply(noTriesLeft, {}, {}, {});
  auto heroes = savedLineUp(visit, configType);
  const auto hired =
      hireFor(visit, asked.mercenaryPlayerId, asked.mercenaryRoleId, heroes, nullptr);
  if (!hired) return asked.reply(refused, {}, {}, {});
  // `heroes` is moved into the fight here, so the roles below are built from `fight.heroes`.
  Fight& fight = beginFight(visit, sceneType, level->ID, std::move(heroes));
  const auto levelDrops = bundle(level->LevelRewardId);
  const auto others = worldDrops(*level);
  // The fight keeps both lists as one for `addLevelGains`, while the reply sends them apart.
  fight.drops = levelDrops;
  fight.drops.insert(fight.drops.end(), others.begin(), others.end());
  fight.onWin = winLevel;
  auto roles = combatRoles(visit, fight.heroes);
  // A result without a mercenary is no refusal: the player goes in with the saved line-up alone.
  // The hire is made only once the fight has begun.
  if (hired->mercenary) {
    hire(visit, *hired, nullptr);
    fight.mercenary = hired->mercenary;
    if (auto mercenary = mercenaryRole(visit, *hired)) roles.push_back(std::move(mercenary));
  }
  asked.reply(0, roles, levelDrops, others);
}

void campaignFight(Visit& visit, const request::RequestLocalDungeonCombat& asked) {
  const auto level = Level::findByPK(asked.levelId);
  // A missing level falls to the plain dungeon scene; `enterLevel` looks the id up again and
  // refuses it.
  const int sceneType = level && level->Type == Enums::DungeonLevelType_Elite
                            ? Enums::SceneType_Elite
                            : Enums::SceneType_Dungeon;
  enterLevel(visit, asked, asked.levelId, sceneType, Enums::CombatConfigType_Level);
}

/// A won challenge uses one of the day's tries.
int winChallenge(Visit& visit, const Fight& fight, int deathCount,
                 RecordList<ResourceDB>& rewards) {
  const int shown = winLevel(visit, fight, deathCount, rewards);
  // The try is counted by the scene the fight was begun in. A scene of no challenge, or one
  // without a counter, leaves the result of `winLevel` as it is.
  const Challenge* challenge = challengeOfScene(fight.sceneType);
  if (!challenge) return shown;
  if (const auto counter = challengeCounter(visit, challenge->activityType)) {
    ++counter->Times;
    visit.push().UpdateDailyActivityCombatTimes(counter);
  }
  return shown;
}

void challengeFight(Visit& visit, const request::RequestDailyDifficultyActivityCombat& asked) {
  const Challenge* challenge = challengeOfType(asked.activityType);
  const auto row =
      SheetDailyDifficultyActivityData::findByType_Difficulty(asked.activityType, asked.difficulty);
  const auto mode = SheetDailyActivityTypeData::findByPK(asked.activityType);
  const auto counter = challengeCounter(visit, asked.activityType);
  if (!challenge || !row || !mode || row->OpenLevel > visit.player().Level)
    return asked.reply(refused, {}, {}, {});
  // A challenge that is not open today, as yesterday's boss in a window left open across the
  // day's turn, has no tries left today; the client says so.
  if (!counter) return asked.reply(noTriesLeft, {}, {}, {});
  // The challenge is still cooling down while `CDTime` lies ahead of the world's clock.
  if (counter->CDTime > visit.world.now()) return asked.reply(refused, {}, {}, {});
  // Once the day's tries are used up, a ticket pays for the fight instead.
  const bool byTicket = counter->Times >= mode->CombatTimes;
  if (byTicket && visit.countOf(challenge->ticket) <= 0)
    return asked.reply(noTriesLeft, {}, {}, {});
  // `enterLevel` returns nothing and sends its own refusals, so a changed fight is the only sign
  // that it succeeded. If the fight is the same as before, the request has been answered and
  // nothing may be charged.
  const Ref<Fight> before = visit.character->fight;
  enterLevel(visit, asked, row->LevelId, challenge->sceneType, challenge->configType);
  const auto& fight = visit.character->fight;
  if (!fight || fight == before) return;
  // The ticket is spent as the fight begins, won or lost. Its `onWin` stays `winLevel`, so the win
  // doesn't add to the day's count as well.
  if (byTicket) {
    visit.addItem(challenge->ticket, -1);
  } else {
    fight->onWin = winChallenge;
  }
}

/// Sweep tickets first; each one missing costs a gold piece.
bool payForSweep(Visit& visit, int count) {
  const Player& player = visit.player();
  const int tickets = visit.countOf(Enums::ITEMID_SWEEP);
  // A sweep of 5 with 3 tickets uses the 3 and costs 2 gold. More than one run needs VIP 4, and
  // having no ticket at all needs VIP 1.
  const int gold = std::max(count - tickets, 0);
  if (count > 1 && visit.vipLevel() < vipForBatch) return false;
  if (tickets <= 0 && visit.vipLevel() < vipForGoldOnly) return false;
  if (gold > player.Gold) return false;
  // Nothing is taken until all the checks above have passed, so a false return leaves tickets and
  // gold untouched.
  if (const int used = std::min(tickets, count); used > 0)
    visit.addItem(Enums::ITEMID_SWEEP, -used);
  if (gold > 0) visit.addGold(-gold);
  return true;
}

void sweep(Visit& visit, const request::SweepLevel& asked) {
  // `payForSweep` must stay last in the condition below: it takes the payment, and the short
  // circuit keeps it from running for a sweep that is refused. The power check multiplies in 64
  // bits, so a large cost can't wrap round and pass.
  const auto level = Level::findByPK(asked.levelId);
  const auto stars = visit.character->stars.find(asked.levelId);
  const bool mastered = stars != visit.character->stars.end() && stars->second >= mostStars;
  if (!level || !isCampaign(*level) || !mastered || asked.times < 1 ||
      asked.times > triesLeft(visit, *level) ||
      std::int64_t{level->CostPower} * asked.times > visit.player().Power ||
      !payForSweep(visit, asked.times))
    return asked.reply(refused, {}, {});

  // This product fits an int, as it was found to be no more than the player's power.
  visit.addPower(-level->CostPower * asked.times);
  useTries(visit, *level, asked.times);
  RecordList<SweepResource> runs;
  for (int run = 0; run < asked.times; ++run) {
    const auto gains = runs.emplace_back(make<SweepResource>());
    gains->exp = level->Exp;
    gains->money = level->Money;
    // The level's bundle is drawn anew for each run; money goes into the run's silver and items
    // into its list.
    for (const auto& drop : bundle(level->LevelRewardId)) {
      if (drop->Type == Enums::eResourceType_Money) gains->money += drop->Num;
      if (drop->Type == Enums::eResourceType_Item) gains->items.push_back(drop);
    }
    visit.addExperience(gains->exp);
    visit.addMoney(gains->money);
    for (const auto& item : gains->items) visit.addItem(item->Arg, item->Num);
  }
  // The world's drops come once for the whole sweep, however many runs it has.
  const auto bonus = worldDrops(*level);
  for (const auto& item : bonus) {
    if (item->Type == Enums::eResourceType_Item) visit.addItem(item->Arg, item->Num);
  }
  // Each run is a won fight, as a fought one is. The notices of the shops and of the black market
  // that they open come as the sweep's pane closes, one at a time.
  countWins(visit, asked.times, shopsAfterWin(visit, asked.times));
  asked.reply(0, runs, bonus);
}

/// With the reset item, for nothing; otherwise for gold, as often a day as the VIP level allows.
void resetElite(Visit& visit, const request::ResetEliteLevel& asked) {
  const auto level = Level::findByPK(asked.levelId);
  if (!level || level->Type != Enums::DungeonLevelType_Elite) return asked.reply(refused);
  const auto record = eliteRecord(visit, level->ID);
  const Player& player = visit.player();
  if (visit.countOf(Enums::vipEliteId) > 0) {
    visit.addItem(Enums::vipEliteId, -1);
  } else {
    // The item was not at hand, so the VIP row sets how many resets are allowed; without a row the
    // reset is refused.
    const auto vip = SheetVipLevelData::findByPK(visit.vipLevel());
    const int price = resetPrices[record->ResetTimes.count(resetPrices.size() - 1)];
    if (!vip || vip->ResetEliteLevelTimes <= record->ResetTimes || player.Gold < price)
      return asked.reply(refused);
    visit.addGold(-price);
  }
  // Resets paid by the item are counted too, so they use up the number that the VIP level allows
  // for gold.
  ++record->ResetTimes;
  // With no fights recorded, `triesLeft` gives the full three again.
  record->CombatTimes = 0;
  visit.push().UpdateEliteLevelInfo(record);
  asked.reply(0);
}

}  // namespace

void enterCombat(Visit& visit) {
  // The day is started before the pushes below, which send the elite records and challenge
  // counters held in `character.days`.
  startDay(visit);
  watchDay(visit);
  enterRuns(visit);
  const Character& character = *visit.character;
  RecordList<LevelStarDB> stars;
  for (const auto& [levelId, count] : character.stars) {
    const auto record = stars.emplace_back(make<LevelStarDB>());
    record->Id = levelId;
    record->Star = count;
  }
  visit.push().InitLevelsInfo(stars, character.days.eliteLevels, {});
  visit.push().InitDailyActivityCombatTimes(character.days.challenges);
}

void serveLevels(Visit& visit) {
  visit.on<request::RequestLocalDungeonCombat>(campaignFight);
  visit.on<request::RequestDailyDifficultyActivityCombat>(challengeFight);
  visit.on<request::SweepLevel>(sweep);
  visit.on<request::ResetEliteLevel>(resetElite);
  // Only tells whether the level is open. It begins no fight and charges nothing; `campaignFight`
  // makes the checks again for itself.
  visit.on<request::BeginLevelCombat>([](Visit& v, const auto& asked) {
    const auto level = Level::findByPK(asked.levelId);
    asked.reply(level && isOpen(v.player(), *level) ? 0 : refused);
  });
  // A bare acknowledgement: the gains of a win are given through the fight's `onWin`.
  visit.on<request::EndLevelCombat>([](Visit&, const auto& asked) { asked.reply(0); });
}

}  // namespace pelor::sandbox
