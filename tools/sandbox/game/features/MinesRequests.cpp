#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox::mines {
namespace {

// Refusals. The client knows that a mine has been taken; the others change nothing that it shows.
/// The mine already has an occupier, or a thief.
constexpr int mineTaken = 2;
/// The player has not reached the mines yet.
constexpr int closed = 3;
/// No such mine in that area, or the player has no part in it that the request needs.
constexpr int noSuchMine = 4;
/// Not five different heroes of the player's, free and strong enough for the mine.
constexpr int badTeam = 5;
/// Five mines held, three steals under way, or the mine's steals or extensions used up.
constexpr int tooMany = 6;
/// Too little power or gold, or no steals left today.
constexpr int tooPoor = 7;
/// The steal would outlast the occupation, or the fight has been fought already.
constexpr int tooLate = 8;

/// The rows of the prompt sheet that say why a raid is refused: its reply carries only its result.
namespace prompts {
constexpr int notOpen = 9510;
constexpr int nobodyHolds = 9511;
constexpr int thiefThere = 9512;
constexpr int endsTooSoon = 9513;
constexpr int threeRaids = 9514;
constexpr int robbedBare = 9515;
constexpr int noRaidsLeft = 9516;
/// {0} the level that the mine asks of each hero.
constexpr int unfitBand = 9517;
/// {0} the thief whom the holder caught, {1} the mine's kind.
constexpr int thiefCaught = 9525;
}  // namespace prompts

constexpr int extensionTime = 2 * hour;
constexpr int mostExtensions = 2;
constexpr int mostMines = 5;
constexpr int mostSteals = 3;
constexpr int freeStealsPerDay = 5;
constexpr int stealItem = 265;
constexpr int stealPurchasePrice = 50;
constexpr std::size_t minesPerPage = 5;
constexpr int extensionPower = 6;
constexpr int firstGoldExtension = 10;
constexpr int laterGoldExtension = 30;

RecordList<CombatRoleDB> fightersOf(const RecordList<RoleSimpleDB>& team) {
  RecordList<CombatRoleDB> fighters;
  for (const auto& hero : team) {
    if (auto fighter = opponentRole(hero->RoleId, hero->Level)) fighters.push_back(fighter);
  }
  return fighters;
}

Mines minesOfArea(MineField& field, int area) {
  Mines found;
  for (const auto& mine : field.mines) {
    if (areaOf(*mine) == area) found.push_back(mine);
  }
  return found;
}

Mines pageOf(const Mines& area, std::size_t page) {
  Mines found;
  for (std::size_t i = page * minesPerPage; i < area.size() && i < (page + 1) * minesPerPage; ++i)
    found.push_back(area[i]);
  return found;
}

int stealsUnderWay(MineField& field, EntityId player) {
  return static_cast<int>(std::ranges::count_if(
      field.mines, [&](const auto& mine) { return mine->StealPlayer->PlayerInfo->Id == player; }));
}

/// Takes the power (or, in the gold area, the gold) of an attack on the mine. False if the player
/// lacks it.
bool payAttack(Visit& visit, const MineralResDB& mine) {
  const auto info = SheetMineralInfoData::findByPK(mine.ID);
  const auto type = info ? SheetMineralTypeData::findByPK(info->MineralType) : nullptr;
  if (!type) return true;
  if (info->MineralArea == goldArea) {
    if (visit.player().Gold < type->CostGold) return false;
    visit.addGold(-type->CostGold);
  } else {
    if (visit.player().Power < type->CostPower) return false;
    visit.addPower(-type->CostPower);
  }
  return true;
}

void ownMines(Visit& visit, const request::GetSelfMineralInfo& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {}, {});
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  asked.reply(0, heldBy(field, self), raidedBy(field, self));
  // The mines window asks as it opens, and again as the player comes back from a fight there:
  // what waited for the fight's result need wait no longer.
  field.afterFight.erase(self.value());
  tellUntold(visit, field);
}

void page(Visit& visit, const request::GetMineralInfoByIndex& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {});
  MineField& field = mineField(visit);
  const Mines area = minesOfArea(field, asked.type);
  if (asked.page < 0 || static_cast<std::size_t>(asked.page) * minesPerPage >= area.size())
    return asked.reply(noSuchMine, {});
  const Mines shown = pageOf(area, asked.page);
  asked.reply(0, shown);
  show(visit, field, shown);
}

/// Finds a free mine in the area, or else one that the player may steal from.
void search(Visit& visit, const request::SearchMineral& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, 0, {});
  MineField& field = mineField(visit);
  const Mines area = minesOfArea(field, asked.type);
  if (area.empty()) return asked.reply(noSuchMine, 0, 0, {});
  const int now = visit.world.now();
  const EntityId self = visit.player().entityId;
  auto found = std::ranges::find_if(area, [](const auto& mine) { return mine->State == 0; });
  if (found == area.end()) {
    found = std::ranges::find_if(area, [&](const auto& mine) {
      return !isHeldBy(*mine, self) && isEmpty(mine->StealPlayer) &&
             mine->StealTimes < stealsPerMine && mine->OccupationPlayer->EndTime - now >= stealTime;
    });
  }
  if (found == area.end()) return asked.reply(0, 0, 0, {});
  const auto page = static_cast<std::size_t>(found - area.begin()) / minesPerPage;
  const Mines shown = pageOf(area, page);
  asked.reply(0, (*found)->ID, static_cast<int>(page), shown);
  show(visit, field, shown);
}

/// What refuses the player a mine of that area to attack or take, or 0.
int refusalToTake(Visit& visit, MineField& field, const Ref<MineralResDB>& mine, int area,
                  const std::vector<int>& roleIds) {
  if (!isOpen(visit)) return closed;
  if (!mine || areaOf(*mine) != area) return noSuchMine;
  const EntityId self = visit.player().entityId;
  if (isHeldBy(*mine, self)) return noSuchMine;
  if (std::ssize(heldBy(field, self)) >= mostMines) return tooMany;
  if (!isFitTeam(visit, field, *mine, roleIds)) return badTeam;
  return 0;
}

void takeFreeMine(Visit& visit, const request::OccupyMineral& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (mine && mine->State != 0 && !isHeldBy(*mine, visit.player().entityId))
    return asked.reply(mineTaken, {});
  if (const int refusal = refusalToTake(visit, field, mine, asked.type, asked.roleCfg))
    return asked.reply(refusal, {});
  if (!payAttack(visit, *mine)) return asked.reply(tooPoor, {});
  occupy(*mine, idOf(visit.player()), teamOf(*visit.character, asked.roleCfg), visit.world.now());
  asked.reply(0, heldBy(field, visit.player().entityId));
  tell(visit, field, mine);
}

/// The defender's side of the mine fight under way, by the mine's id in the fight's level.
Ref<MineralResDB> foughtMine(Visit& visit, const Fight& fight) {
  return findMine(mineField(visit), fight.levelId);
}

int winMine(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  if (!mine) return 0;
  const auto defender = mine->OccupationPlayer->PlayerInfo;
  record(field, *idOf(visit.player()), *defender, mine->ID, visit.world.now());
  // The taking may end the winner's own raid there, or free its band held there.
  holdWordsForTheFightsResult(visit, field);
  if (mine->State != 0 && std::ssize(heldBy(field, visit.player().entityId)) < mostMines) {
    // The raider there takes its haul so far, and the holder who lost it keeps what its full
    // hours and its slaves earned till the fight, less that.
    const auto taker = idOf(visit.player());
    endRaid(visit, field, *mine, visit.world.now());
    payClaim(visit, field, *mine, visit.world.now(), taker.get());
    freeHeldBands(visit, field, *mine, visit.world.now());
    occupy(*mine, taker, teamOf(*visit.character, fight.heroes), visit.world.now());
  }
  tell(visit, field, mine);
  return 0;
}

int loseMineFight(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  if (const auto mine = foughtMine(visit, fight)) {
    record(field, *idOf(visit.player()), *mine->OccupationPlayer->PlayerInfo, mine->ID,
           visit.world.now());
  }
  return 0;
}

/// A seeded mine fight; the mine's id stands in the fight's level.
Fight& beginMineFight(Visit& visit, const MineralResDB& mine, std::vector<int> heroes,
                      const RecordList<RoleSimpleDB>& defenders) {
  Fight& fight = beginSeeded(visit, Enums::SceneType_Mineral, Enums::CombatType_Mineral,
                             std::move(heroes), fightersOf(defenders));
  fight.levelId = mine.ID;
  return fight;
}

template <class Request>
void replyFight(const Request& asked, const Fight& fight) {
  asked.reply(0, fight.seeded->randomSeed, fight.seeded->attackRoles, fight.seeded->defendRoles);
}

void attack(Visit& visit, const request::RequestOccupyMineralCombat& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (const int refusal = refusalToTake(visit, field, mine, asked.type, asked.roleCfg))
    return asked.reply(refusal, 0, {}, {});
  if (mine->State == 0) return asked.reply(noSuchMine, 0, {}, {});
  if (!payAttack(visit, *mine)) return asked.reply(tooPoor, 0, {}, {});
  Fight& fight = beginMineFight(visit, *mine, *ownedLineUp(visit, asked.roleCfg),
                                mine->OccupationPlayer->RoleInfo);
  fight.onWin = winMine;
  fight.onLoss = loseMineFight;
  replyFight(asked, fight);
}

/// The end of the occupier's fight against the thief, in the log either way: a caught thief works
/// the mine as a slave, and the holder hears so back at the mines; one that got away has been
/// fought for this steal.
int endThiefFight(Visit& visit, const Fight& fight, bool caught) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  if (!mine || isEmpty(mine->StealPlayer)) return 0;
  record(field, *idOf(visit.player()), *mine->StealPlayer->PlayerInfo, mine->ID, visit.world.now());
  if (caught) {
    holdRaid(visit, field, *mine, visit.world.now());
    const auto& slave = mine->SlavePlayer.back();
    // Told as the player is back at the mines: the fight's end would cover a word told now.
    field.untold[visit.player().entityId.value()].emplace_back(
        prompts::thiefCaught,
        std::vector<std::string>{
            CombinedName::getPlayerName(slave->PlayerInfo->Id, slave->PlayerInfo->Name),
            kindName(*mine)});
  } else {
    mine->StealPlayer->Symbol = true;
  }
  tell(visit, field, mine);
  return 0;
}

int catchThief(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endThiefFight(visit, fight, true);
}

int missThief(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endThiefFight(visit, fight, false);
}

/// The occupier fights the thief at the mine, once for each steal.
void fightThief(Visit& visit, const request::RequestBlockMineralCombat& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, {}, {});
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId) || isEmpty(mine->StealPlayer))
    return asked.reply(noSuchMine, 0, {}, {});
  if (mine->StealPlayer->Symbol) return asked.reply(tooLate, 0, {}, {});
  if (!isFitTeam(visit, field, *mine, asked.roleCfg, &mine->OccupationPlayer->RoleInfo))
    return asked.reply(badTeam, 0, {}, {});
  Fight& fight =
      beginMineFight(visit, *mine, *ownedLineUp(visit, asked.roleCfg), mine->StealPlayer->RoleInfo);
  fight.onWin = catchThief;
  fight.onLoss = missThief;
  replyFight(asked, fight);
}

/// The end of a held team's revolt, in the log either way: a team that won goes free, one that lost
/// has risen once.
int endRevolt(Visit& visit, const Fight& fight, bool freed) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  const auto slave = mine ? slaveOf(*mine, visit.player().entityId) : nullptr;
  if (!slave) return 0;
  record(field, *idOf(visit.player()), *mine->OccupationPlayer->PlayerInfo, mine->ID,
         visit.world.now());
  if (freed) {
    dismiss(*mine, slave, visit.world.now());
  } else {
    slave->Symbol = true;
  }
  tell(visit, field, mine);
  return 0;
}

int breakFree(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endRevolt(visit, fight, true);
}

int stayHeld(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endRevolt(visit, fight, false);
}

/// A team held at a mine rises once against its occupier.
void revolt(Visit& visit, const request::RequestRevoltMineralCombat& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, {}, {});
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  const auto slave = mine ? slaveOf(*mine, visit.player().entityId) : nullptr;
  if (!slave || mine->State == 0) return asked.reply(noSuchMine, 0, {}, {});
  if (slave->Symbol) return asked.reply(tooLate, 0, {}, {});
  std::vector<int> heroes;
  for (const auto& hero : slave->RoleInfo) heroes.push_back(hero->RoleId);
  Fight& fight = beginMineFight(visit, *mine, std::move(heroes), mine->OccupationPlayer->RoleInfo);
  fight.onWin = breakFree;
  fight.onLoss = stayHeld;
  replyFight(asked, fight);
}

/// Two hours more, twice a day at most: power in the silver areas, gold in the gold area.
void extend(Visit& visit, const request::ExtendedOccupy& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0);
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId)) return asked.reply(noSuchMine, 0);
  PlayerMineralInfoDB& occupation = *mine->OccupationPlayer;
  if (occupation.DelayTime >= mostExtensions) return asked.reply(tooMany, 0);
  Player& player = visit.player();
  if (areaOf(*mine) == goldArea) {
    const int price = occupation.DelayTime == 0 ? firstGoldExtension : laterGoldExtension;
    if (player.Gold < price) return asked.reply(tooPoor, 0);
    visit.addGold(-price);
  } else {
    if (player.Power < extensionPower) return asked.reply(tooPoor, 0);
    visit.addPower(-extensionPower);
  }
  ++occupation.DelayTime;
  occupation.EndTime += extensionTime;
  asked.reply(0, occupation.EndTime);
  tell(visit, field, mine);
}

/// The player leaves a mine with what its full hours have earned, and hears what it brought, as at
/// a claim's end; slaves go too, and the thief with its haul so far.
void giveUp(Visit& visit, const request::CancelOccupyMineral& asked) {
  if (!isOpen(visit)) return asked.reply(closed);
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId)) return asked.reply(noSuchMine);
  endRaid(visit, field, *mine, visit.world.now());
  payClaim(visit, field, *mine, visit.world.now());
  freeHeldBands(visit, field, *mine, visit.world.now());
  release(*mine);
  asked.reply(0);
  tell(visit, field, mine);
}

/// A steal of half an hour: five a day, and more with the steal item; three at once, three on
/// each mine, none from a mine that has a thief or too little time left.
void steal(Visit& visit, const request::CreateMinarelTeam& asked) {
  const auto refuse = [&](int result, int prompt, std::vector<std::string> arguments = {}) {
    visit.push().GamePrompt(prompt, arguments);
    asked.reply(result, {});
  };
  if (!isOpen(visit)) return refuse(closed, prompts::notOpen);
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || mine->State == 0 || isHeldBy(*mine, self))
    return refuse(noSuchMine, prompts::nobodyHolds);
  if (!isEmpty(mine->StealPlayer)) return refuse(mineTaken, prompts::thiefThere);
  if (mine->OccupationPlayer->EndTime - visit.world.now() < stealTime)
    return refuse(tooLate, prompts::endsTooSoon);
  if (stealsUnderWay(field, self) >= mostSteals) return refuse(tooMany, prompts::threeRaids);
  if (mine->StealTimes >= stealsPerMine) return refuse(tooMany, prompts::robbedBare);
  Player& player = visit.player();
  if (player.MineralStealTimes >= freeStealsPerDay && visit.countOf(stealItem) <= 0)
    return refuse(tooPoor, prompts::noRaidsLeft);
  if (!isFitTeam(visit, field, *mine, asked.roles)) {
    const auto row = SheetMineralInfoData::findByPK(mine->ID);
    return refuse(badTeam, prompts::unfitBand, {std::to_string(row ? row->LimitRoleLevel : 0)});
  }
  if (player.MineralStealTimes < freeStealsPerDay) {
    ++player.MineralStealTimes;
  } else {
    visit.addItem(stealItem, -1);
  }
  mine->StealPlayer =
      raidBy(idOf(player), teamOf(*visit.character, *ownedLineUp(visit, asked.roles)),
             visit.world.now() + stealTime);
  // A raid is no fight, and the log keeps fights alone: the holder's fight against the band, when
  // it comes, goes into it.
  ++mine->StealTimes;
  asked.reply(0, raidedBy(field, self));
  tell(visit, field, mine);
}

void recall(Visit& visit, const request::CancelStealMineral& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || mine->StealPlayer->PlayerInfo->Id != visit.player().entityId)
    return asked.reply(noSuchMine);
  mine->StealPlayer = make<StealPlayerMineralInfoDB>();
  asked.reply(0);
  tell(visit, field, mine);
}

/// Five more steals today, for gold, as often a day as the VIP level allows.
void buySteals(Visit& visit, const request::BuyMinarelStealTimes& asked) {
  if (!isOpen(visit)) return asked.reply(closed);
  mineField(visit);
  Player& player = visit.player();
  const auto vip = SheetVipLevelData::findByPK(player.VipLevel);
  if (!vip || player.MineralBuyTimes >= vip->MineralTimes) return asked.reply(tooMany);
  if (player.Gold < stealPurchasePrice) return asked.reply(tooPoor);
  visit.addGold(-stealPurchasePrice);
  ++player.MineralBuyTimes;
  player.MineralStealTimes = 0;
  asked.reply(0);
}

/// The fights that the player fought or suffered, newest first.
void fightLog(Visit& visit, const request::RequestMineralMessage& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {});
  const MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  RecordList<MineralMessageDB> lines;
  for (auto line = field.log.rbegin(); line != field.log.rend(); ++line) {
    if ((*line)->AtkId == self || (*line)->DefId == self) lines.push_back(*line);
  }
  asked.reply(0, lines);
}

}  // namespace
}  // namespace pelor::sandbox::mines

namespace pelor::sandbox {
using namespace mines;

void serveMines(Visit& visit) {
  visit.on<request::GetSelfMineralInfo>(ownMines);
  visit.on<request::GetMineralInfoByIndex>(page);
  visit.on<request::SearchMineral>(search);
  visit.on<request::OccupyMineral>(takeFreeMine);
  visit.on<request::RequestOccupyMineralCombat>(attack);
  visit.on<request::RequestBlockMineralCombat>(fightThief);
  visit.on<request::RequestRevoltMineralCombat>(revolt);
  visit.on<request::ExtendedOccupy>(extend);
  visit.on<request::CancelOccupyMineral>(giveUp);
  visit.on<request::CreateMinarelTeam>(steal);
  visit.on<request::CancelStealMineral>(recall);
  visit.on<request::BuyMinarelStealTimes>(buySteals);
  visit.on<request::RequestMineralMessage>(fightLog);
  visit.on<request::LeaveMinarel>([](Visit&, const auto& leaving) { leaving.reply(0); });
}

}  // namespace pelor::sandbox
