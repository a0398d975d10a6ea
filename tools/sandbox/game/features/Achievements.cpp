#include "tools/sandbox/game/features/Achievements.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Runs.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = 1;
/// The points that a claimed achievement adds.
constexpr int pointsPerClaim = 80;
/// The progress of this trigger is a place, which must be `Arg1` or better.
constexpr int placeTrigger = feats::arenaPlace;
constexpr std::array conditionalTriggers = {1, 2, 3, 4, 5, 8};

/// How far the veteran has come with each achievement of the sample world that it counts; its
/// standings, and its heroes, follow below.
const std::map<int, int>& veteranProgress() {
  static const std::map<int, int> progress = {{103, 4}};
  return progress;
}
/// The veteran has claimed the arena's achievement, whose title it wears.
constexpr int veteranClaimed = 301;

bool isComplete(const SheetAchievementData& row, int progress) {
  if (row.TriggerType == placeTrigger) return progress > 0 && progress <= row.Arg1;
  const bool isConditional = std::ranges::count(conditionalTriggers, row.TriggerType) > 0;
  return progress >= (isConditional ? row.Arg2 : row.Arg1);
}

RecordList<IntInt> pairsOf(const AchievementBook& book) {
  RecordList<IntInt> pairs;
  for (const auto& [id, progress] : book.progress) {
    const auto pair = pairs.emplace_back(make<IntInt>());
    pair->iVal1 = id;
    pair->iVal2 = progress;
  }
  return pairs;
}

void raisePoints(Visit& visit, int points) {
  Player& player = visit.player();
  player.AchievementsPoint = player.AchievementsPoint + points;
  visit.push().AchievementsPointUpdated(player.AchievementsPoint, 0);
}

void claim(Visit& visit, const request::GetAchievementTaskReward& claiming) {
  auto& progress = visit.character->achievements.progress;
  const auto found = progress.find(claiming.id);
  const auto row = SheetAchievementData::findByPK(claiming.id);
  if (found == progress.end() || !row || !isComplete(*row, found->second)) {
    return claiming.reply(refused);
  }
  progress.erase(found);
  visit.character->achievements.claimed.insert(claiming.id);
  visit.giveReward(row->RewardId);
  if (row->DesignationId > 0) grantDesignation(visit, row->DesignationId);
  raisePoints(visit, pointsPerClaim);
  claiming.reply(0);
}

void openBox(Visit& visit, const request::OpenAchievementBox& opening) {
  Player& player = visit.player();
  const auto box = SheetAchievementPointData::findByPK(opening.id);
  if (opening.id != player.AchievementsBoxId + 1 || !box ||
      player.AchievementsPoint < box->RequieNum) {
    return opening.reply(refused);
  }
  player.AchievementsBoxId = opening.id;
  opening.reply(0);
}

/// The townsfolk of the player's server and the player, most points first.
void rank(Visit& visit, const request::RequestAchievementRank& asking) {
  RecordList<ActivityRankDB> lines;
  for (const auto& folk : cityPlayers(visit.serverId)) {
    const auto line = lines.emplace_back(make<ActivityRankDB>());
    line->Id = folk->Id;
    line->Name = folk->Name;
    line->Level = folk->Level;
    line->RoleId = folk->RoleId;
    line->score = 40 + folk->Level * 9 % 320;
  }
  const Player& player = visit.player();
  const auto own = lines.emplace_back(make<ActivityRankDB>());
  own->Id = player.entityId;
  own->Name = player.Name;
  own->Level = player.Level;
  own->RoleId = player.Sex;
  own->score = player.AchievementsPoint;
  std::ranges::stable_sort(lines, std::greater{},
                           [](const Ref<ActivityRankDB>& line) { return line->score.value(); });
  asking.reply(0, lines);
}

void changeDesignation(Visit& visit, const request::ChangeDesignationId& change) {
  Player& player = visit.player();
  const auto& owned = player.Designations;
  if (change.id != 0 && std::ranges::find(owned, change.id) == owned.end()) {
    return change.reply(refused);
  }
  player.DesignationId = change.id;
  change.reply(0);
}

/// Sets the progress of each open achievement of the kind that `next` moves, and tells each change
/// unless the whole list is told next.
template <class Next>
void follow(Visit& visit, int kind, Next next, bool tell = true) {
  if (!visit.character) return;
  for (auto& [id, progress] : visit.character->achievements.progress) {
    const auto row = SheetAchievementData::findByPK(id);
    if (!row || row->TriggerType != kind) continue;
    const int moved = next(*row, progress);
    if (moved == progress) continue;
    progress = moved;
    if (tell) visit.push().UpdateSingleAchievements(id, progress);
  }
}

/// A standing only rises, but for a place, which is held as it stands.
auto standing(int kind, int value) {
  return [kind, value](const SheetAchievementData&, int progress) {
    return kind == placeTrigger ? value : std::max(progress, value);
  };
}

/// The heroes that stand at a row's level, or quality, are a standing too: those that the player
/// holds, also those raised before the achievements were counted, as the veteran's.
void countHeroesHeld(Visit& visit) {
  const auto& heroes = visit.character->roles;
  const auto held = [&](int kind, int (*figure)(const Role&)) {
    const auto counted = [&](const SheetAchievementData& row, int progress) {
      const auto reached = std::ranges::count_if(
          heroes, [&](const Ref<Role>& hero) { return hero && figure(*hero) >= row.Arg1; });
      return std::max(progress, static_cast<int>(reached));
    };
    follow(visit, kind, counted, false);
  };
  held(feats::heroesOfLevel, [](const Role& hero) { return hero.Level.value(); });
  held(feats::heroesOfQuality, [](const Role& hero) { return hero.QualityLevel.value(); });
}

/// `achievements.progress ID VALUE`, for the player who entered last: the server counts that far.
void setProgress(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes an achievement and its progress");
  const auto visits = server.visits();
  if (visits.empty()) throw Error("no player has entered");
  Visit& visit = *visits.back();
  const int id = integerArgument(arguments, 0);
  const int value = integerArgument(arguments, 1);
  auto& progress = visit.character->achievements.progress;
  if (!progress.contains(id)) throw Error("achievement {} is not open", id);
  progress[id] = value;
  visit.push().UpdateSingleAchievements(id, value);
}

/// `designations.grant ID`: the player who entered last now owns designation ID.
void grant(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a designation");
  const auto visits = server.visits();
  if (visits.empty()) throw Error("no player has entered");
  grantDesignation(*visits.back(), integerArgument(arguments, 0));
}

}  // namespace

void grantDesignation(Visit& visit, int id) {
  auto& owned = visit.player().Designations;
  if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
  visit.push().UpdateDesignation(id);
}

void countFeat(Visit& visit, int kind, int amount) {
  if (amount <= 0) return;
  follow(visit, kind, [amount](const SheetAchievementData&, int progress) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} + amount, INT32_MAX));
  });
}

void reachFeat(Visit& visit, int kind, int value) {
  follow(visit, kind, standing(kind, value));
}

void reachTowerFloors(Visit& visit, int floorsCleared) {
  follow(visit, feats::towerFloors, [floorsCleared](const SheetAchievementData& row, int progress) {
    return std::max(progress, floorsCleared - row.Arg1);
  });
}

void countGuildDay(Visit& visit) {
  if (!visit.character || visit.player().GuildId.isEmpty()) return;
  const int day = playDay(visit.world);
  if (std::exchange(visit.character->achievements.guildDay, day) == day) return;
  countFeat(visit, feats::guildDays);
}

void countHeroRaised(Visit& visit, const Role& hero, int levelBefore, int qualityBefore) {
  const auto raised = [](int before, int now) {
    return [before, now](const SheetAchievementData& row, int progress) {
      const bool reached = before < row.Arg1 && now >= row.Arg1;
      return reached ? progress + 1 : progress;
    };
  };
  follow(visit, feats::heroesOfLevel, raised(levelBefore, hero.Level));
  follow(visit, feats::heroesOfQuality, raised(qualityBefore, hero.QualityLevel));
}

void enterAchievements(Visit& visit) {
  AchievementBook& book = visit.character->achievements;
  const bool starts = !std::exchange(book.started, true);
  const bool isVeteran = starts && visit.serverId == World::veteranServer;
  const int floors = visit.player().ClimbLevelTotalSerial.value() / towerLevelsPerFloor;
  // The first entry opens them all; a later one those that the sheet has gained since.
  for (const auto row : SheetAchievementData::getDatas()) {
    if (book.progress.contains(row->ID) || book.claimed.contains(row->ID)) continue;
    const auto known = veteranProgress().find(row->ID);
    int progress = isVeteran && known != veteranProgress().end() ? known->second : 0;
    // The floors follow the best climb that the player's record holds.
    if (row->TriggerType == feats::towerFloors) progress = std::max(progress, floors - row->Arg1);
    book.progress[row->ID] = progress;
  }
  if (isVeteran) {
    book.progress.erase(veteranClaimed);
    book.claimed.insert(veteranClaimed);
  }
  // The standings as they are, also those reached before the achievements were counted: the
  // heroes held, the VIP level, and the arena's place once the player has one.
  countHeroesHeld(visit);
  follow(visit, feats::vipLevel, standing(feats::vipLevel, visit.player().VipLevel), false);
  if (const int place = visit.character->arena.rank; place > 0)
    follow(visit, feats::arenaPlace, standing(feats::arenaPlace, place), false);
  visit.push().UpdateAchievements(pairsOf(book));
  visit.push().AchievementsPointUpdated(visit.player().AchievementsPoint, 0);
  // Each play day that begins while the player is in, in a guild, is one more day in it; the day
  // of the entry is counted as the guild greets the player (`enterGuild`).
  atPlayDayStarts(visit, [&visit] { countGuildDay(visit); });
}

void serveAchievements(Visit& visit) {
  visit.on<request::GetAchievementTaskReward>(claim);
  visit.on<request::OpenAchievementBox>(openBox);
  visit.on<request::RequestAchievementRank>(rank);
  visit.on<request::ChangeDesignationId>(changeDesignation);
}

void controlAchievements(GameServer& server) {
  server.controls.add(
      "achievements.progress", "ID VALUE",
      "the server counts an open achievement of the player who entered last that far",
      [&server](const Controls::Arguments& arguments) { setProgress(server, arguments); });
  server.controls.add(
      "designations.grant", "ID", "the player who entered last owns that designation from now on",
      [&server](const Controls::Arguments& arguments) { grant(server, arguments); });
}

}  // namespace pelor::sandbox
