/*
 * Carries a fight from its start to its settlement. A mode opens one with beginFight, which hangs
 * it on the character and lets the mode attach its endings; the client's report then reaches
 * endFight, which takes the fight off the character, settles the outcome and hands over to finish
 * for rewards, result screen and win counts. A fight with a seeded record is played out here
 * instead of taking the client's word. Line-ups are saved here too, and serveCombat registers the
 * requests of the fighting modes.
 */
#include <algorithm>
#include <optional>

#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/LifeDB.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Shops.h"
#include "tools/sandbox/game/features/SpanRank.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

// The same number is read from the client's flag and from a played-out fight, and is sent in
// CombatEnd; any other result counts as lost.
constexpr int won = 1;
constexpr int lost = 2;
/// The saved line-ups that the player may change; the others belong to modes with teams of their
/// own.
constexpr int lastConfigType = Enums::CombatConfigType_Climb;
/// Of one reward.
constexpr int mostLifeStones = 100;

/// The way of scoring in the cross-server ranking that a won fight of that scene counts as.
std::optional<SpanScore> spanScoreOf(int sceneType) {
  switch (sceneType) {
    case Enums::SceneType_Dungeon:
    case Enums::SceneType_Elite:
      return SpanScore::LevelPassed;
    case Enums::SceneType_Arena:
      return SpanScore::ArenaWin;
    case Enums::SceneType_Ladderteam:
      return SpanScore::LadderWin;
    case Enums::SceneType_Cilmb:
      return SpanScore::TowerLevel;
    // A canyon win, for one, scores nothing here, yet finish still passes it to countWins.
    default:
      return std::nullopt;
  }
}

/// Tells the client how the fight ended: first what it has gained, then the end itself, which
/// opens the result screen.
void finish(Visit& visit, const Fight& fight, int outcome, int deathCount) {
  RecordList<ResourceDB> rewards;
  int extra = 0;
  // The ending fills the rewards and returns the extra number; a fight without one for this
  // outcome ends with no rewards and 0.
  if (const Ending ending = outcome == won ? fight.onWin : fight.onLoss)
    extra = ending(visit, fight, deathCount, rewards);
  for (const auto& reward : rewards) giveResource(visit, fight.heroes, *reward);
  // Asked only after a win; the answer travels through countWins to openMarketAfterWin.
  const bool shopOpened = outcome == won && shopsAfterWin(visit);
  visit.push().CombatEnd(outcome, rewards, extra);
  if (outcome != won) return;
  if (const auto way = spanScoreOf(fight.sceneType))
    countSpanScore(visit.world, *visit.character, *way);
  countWins(visit, 1, shopOpened);
}

}  // namespace

// Also takes several wins at once; zero or fewer count nothing.
void countWins(Visit& visit, int wins, bool shopOpened) {
  if (wins <= 0) return;
  countDeed(visit, Deed::FightWon, wins);
  countFeat(visit, feats::fightsWon, wins);
  openMarketAfterWin(visit, wins, shopOpened);
}

namespace {

void endFight(Visit& visit, const request::LocalCombatEnd& end) {
  end.reply(0);
  // Taking the fight off the character first means a repeated report finds none and pays nothing
  // twice, and a fight begun by the ending is not wiped out. The local reference keeps this one
  // alive until finish returns.
  const Ref<Fight> fight = std::exchange(visit.character->fight, nullptr);
  if (!fight) return trace("The sandbox was told of the end of a fight that it never began");
  fight->reportedHeroes = end.DyncRoles;
  fight->reportedEnemies = end.DyncMonsters;
  int outcome = end.flag == won ? won : lost;
  // The client's flag has no say in a seeded fight.
  if (fight->seeded) outcome = playOut(fight->seeded);
  finish(visit, *fight, outcome, std::max(end.DeathCount, 0));
}

void saveLineUp(Visit& visit, const request::UpdateFormation& saving) {
  // The type becomes an index below, so its range must be checked first.
  if (saving.type < 0 || saving.type > lastConfigType || !ownedLineUp(visit, saving.roleCfg))
    return saving.reply(refused);
  auto& saved = visit.player().CombatConfig;
  // Saving type 3 into a list of two grows it to four; slot 3 is filled next, while slot 2 stays
  // null until its own type is saved.
  if (saved.size() <= static_cast<std::size_t>(saving.type)) saved.resize(saving.type + 1);
  if (!saved[saving.type]) saved[saving.type] = make<CombatConfigDB>();
  saved[saving.type]->EnabledRoles.assign(saving.roleCfg.begin(), saving.roleCfg.end());
  saving.reply(0);
}

}  // namespace

void giveResource(Visit& visit, std::span<const int> heroes, const ResourceDB& reward) {
  switch (reward.Type.value()) {
    case Enums::eResourceType_Exp:
      // Each hero gets the full amount; it is not shared out.
      for (const int roleId : heroes) visit.addHeroExperience(roleId, reward.Num);
      return;
    case Enums::eResourceType_PARTNER:
      if (reward.Num >= 0) return visit.give(reward);
      // A hero already in the band comes as its soul stones.
      if (SheetPartnerInfoData::findByPK(reward.Arg)) {
        const auto stones = ResourceDB::create(reward.Type, reward.Num, reward.Arg)->changeDB();
        visit.addItem(stones->Arg, stones->Num);
      }
      return;
    case Enums::eResourceType_Life: {
      if (!SheetLifeData::findByPK(reward.Arg)) return;
      auto& stones = visit.player().LifeList;
      // A count of 0 still gives one stone, and 250 gives 100.
      for (int i = 0; i < std::clamp(reward.Num.value(), 1, mostLifeStones); ++i)
        stones.emplace_back(make<LifeDB>())->Id = reward.Arg;
      return visit.push().UpdateOneBagLife(stones, 0);
    }
    default:
      return visit.give(reward);
  }
}

// A fight still open is replaced without being settled. The character holds the new one, so the
// caller should set its endings through the returned reference before the fight is replaced or
// ended.
Fight& beginFight(Visit& visit, int sceneType, int levelId, std::vector<int> heroes) {
  const auto fight = visit.character->fight = make<Fight>();
  fight->sceneType = sceneType;
  fight->levelId = levelId;
  fight->heroes = std::move(heroes);
  fight->client = &visit;
  return *fight;
}

int playOut(const Ref<sim::CombatInfo>& info) {
  fight::FightFile file{.info = info};
  const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
  player->play();
  return player->result() == won ? won : lost;
}

int drawSeed(World& world) {
  constexpr int step = 7919;
  constexpr int range = 99'991;
  // The counter is shared by the whole world and raised before use: from 0 the first seeds are
  // 7920 and 15839, and the thirteenth wraps to 2957. Seeds run from 1 to 99991, and since step
  // and range have no common factor, none repeats within 99991 draws.
  return ++world.seededFights * step % range + 1;
}

int drawSeed(Visit& visit) {
  return drawSeed(visit.world);
}

void serveCombat(Visit& visit) {
  visit.on<request::LocalCombatEnd>(endFight);
  // Leaving a fight forfeits it: nothing is won, and nothing is spent.
  visit.on<request::QuitCombat>([](Visit& v, const auto& quit) {
    // A LocalCombatEnd that still arrives afterwards is answered and traced, but settles nothing.
    v.character->fight = nullptr;
    quit.reply();
  });
  visit.on<request::UpdateFormation>(saveLineUp);
  serveLevels(visit);
  serveModes(visit);
  serveMercenaries(visit);
  serveGuildDungeon(visit);
  servePvp(visit);
  serveExpedition(visit);
  serveTower(visit);
  serveCanyon(visit);
  serveMines(visit);
}

}  // namespace pelor::sandbox
