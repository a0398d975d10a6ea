#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

constexpr int riftResetsPerDay = 2;
/// Of another band, at each stage.
constexpr std::size_t enemyCount = 5;
constexpr std::int64_t perTenThousand = 10000;

/// What sets the expedition and the time rift apart.
struct RunKind {
  int sceneType;
  int actionId;
  StageRun& (*of)(Character& character);
  int (*stageCount)();
  /// What the box behind the stage holds.
  RecordList<ResourceDB> (*box)(const Visit& visit, int stage);
  /// Uses one of the day's resets, or pays for one; false if there is none to be had.
  bool (*payForReset)(Visit& visit, StageRun& run);
  /// Tells the client of the run's step, box and states.
  void (*tell)(Visit& visit, const StageRun& run);
};

/// On the wire, no box before the first stage reads as taken.
int boxValue(const StageRun& run) {
  return run.step > 0 && run.boxTaken ? 1 : 0;
}

/// Rounded to the nearest, halves upward.
int share(std::int64_t amount, std::int64_t parts) {
  return static_cast<int>(std::clamp<std::int64_t>(
      (amount * parts + perTenThousand / 2) / perTenThousand, 0, INT32_MAX));
}

void addBundle(RecordList<ResourceDB>& rewards, int rewardId) {
  if (rewardId <= 0) return;
  for (const auto row : SheetRewardData::findByID(rewardId))
    rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
}

/// The box's silver follows the player's level and VIP level; its tokens and goods are the stage's.
RecordList<ResourceDB> expeditionBox(const Visit& visit, int stage) {
  RecordList<ResourceDB> rewards;
  const auto row = SheetExpeditionLevelData::findByPK(stage);
  if (!row) return rewards;
  const Player& player = visit.player();
  const auto level = SheetRoleLevelData::findByPK(player.Level);
  int silver = level ? share(level->ExpeditionMoney, row->MoneyMul) : 0;
  const auto vip = SheetVipLevelData::findByPK(visit.vipLevel());
  if (vip && vip->ExpeditionAddition > 0)
    silver = share(silver, perTenThousand + vip->ExpeditionAddition);
  if (silver > 0) rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, silver));
  if (row->ExpeditionMoney > 0)
    rewards.push_back(
        ResourceDB::create(Enums::eResourceType_ExpeditionMoney, row->ExpeditionMoney));
  addBundle(rewards, row->RewardId);
  return rewards;
}

RecordList<ResourceDB> timeRiftBox(const Visit&, int stage) {
  RecordList<ResourceDB> rewards;
  if (const auto row = SheetTimeRiftLevelData::findByPK(stage)) addBundle(rewards, row->RewardId);
  return rewards;
}

/// The VIP level's resets of the day, then the rush item.
bool payForExpeditionReset(Visit& visit, StageRun& run) {
  const auto vip = SheetVipLevelData::findByPK(visit.vipLevel());
  if (vip && run.resetsUsed < vip->ResetTime) {
    ++run.resetsUsed;
  } else if (visit.countOf(Enums::ExpeditionRushId) > 0) {
    visit.addItem(Enums::ExpeditionRushId, -1);
  } else {
    return false;
  }
  return true;
}

bool payForTimeRiftReset(Visit&, StageRun& run) {
  if (run.resetsUsed >= riftResetsPerDay) return false;
  ++run.resetsUsed;
  return true;
}

const RunKind expedition{
    .sceneType = Enums::SceneType_BurningExpedition,
    .actionId = WindowIds::WINDOW_BURNINGEXPEDITION,
    .of = [](Character& character) -> StageRun& { return character.runs.expedition; },
    .stageCount = [] { return static_cast<int>(SheetExpeditionLevelData::getDatas().size()); },
    .box = expeditionBox,
    .payForReset = payForExpeditionReset,
    .tell =
        [](Visit& visit, const StageRun& run) {
          visit.push().UpdateExpeditionInfo(run.step, boxValue(run), carriedList(run.heroes),
                                            run.enemies,
                                            visit.character->runs.expeditionHire.state);
        },
};

const RunKind timeRift{
    .sceneType = Enums::SceneType_TimeLife,
    .actionId = WindowIds::WINDOW_TIMERIFT,
    .of = [](Character& character) -> StageRun& { return character.runs.timeRift; },
    .stageCount = [] { return static_cast<int>(SheetTimeRiftLevelData::getDatas().size()); },
    .box = timeRiftBox,
    .payForReset = payForTimeRiftReset,
    .tell =
        [](Visit& visit, const StageRun& run) {
          visit.push().UpdateTimeRiftInfo(run.step, boxValue(run), carriedList(run.heroes),
                                          run.enemies);
        },
};

const RunKind& kindOf(int sceneType) {
  return sceneType == Enums::SceneType_TimeLife ? timeRift : expedition;
}

/// The heroes whose rows play the newcomer's band in the opening fight.
bool isOpeningBandHero(int roleId) {
  return roleId >= 101 && roleId <= 104;
}

/// The stages of a run in the sample world, over which the enemies' level rises.
constexpr int stagesOfARun = 15;

/// The enemies of a stage: five heroes of another band, taken in turn from the hero sheet. They
/// come at their own stars and quality, which a player's band seldom has, so their level starts at
/// 1 and rises evenly to two above the player's second best hero's at the last stage: one hero
/// raised far above the rest, as the veteran's made ready to awaken, does not make the whole run
/// of its band harder. The four heroes of the opening fight, whose rows carry the strength of the
/// band that holds the gate there, far above a foe's of their level, are left out unless the sheet
/// holds too few others.
RecordList<ExpeditionMonsterDB> stageEnemies(const Visit& visit, int stage) {
  std::vector<int> levels{1};
  for (const auto& hero : visit.character->roles) levels.push_back(hero->Level);
  std::ranges::sort(levels, std::greater{});
  const int best = levels.size() > 2 ? levels[1] : levels[0];
  const int level = std::clamp(1 + (best + 1) * (stage - 1) / (stagesOfARun - 1), 1, best + 2);
  std::vector<int> all;
  std::vector<int> others;
  for (const auto& partner : SheetPartnerInfoData::getDatas()) {
    all.push_back(partner->RoleId);
    if (!isOpeningBandHero(partner->RoleId)) others.push_back(partner->RoleId);
  }
  const std::vector<int>& partners = others.size() >= enemyCount ? others : all;
  RecordList<ExpeditionMonsterDB> enemies;
  for (std::size_t i = 0; i < partners.size() && enemies.size() < enemyCount; ++i) {
    const int roleId = partners[(2 * stage + i) % partners.size()];
    const auto role = opponentRole(roleId, level);
    if (!role) continue;
    const auto enemy = enemies.emplace_back(make<ExpeditionMonsterDB>());
    enemy->RoleId = roleId;
    enemy->HpRate = fullHp;
    const auto row = SheetRoleData::findByPK(roleId);
    enemy->Mp = row ? row->InitMp : 0;
    enemy->Level = role->level;
    enemy->StarLevel = role->StarLevel;
    enemy->QualityLevel = role->QualityLevel;
  }
  return enemies;
}

/// Those of the stage to fight, made when they are first needed.
const RecordList<ExpeditionMonsterDB>& enemiesOf(Visit& visit, const RunKind& kind) {
  StageRun& run = kind.of(*visit.character);
  const int stage = run.stageToFight();
  if (run.enemies.empty() && stage >= 1 && stage <= kind.stageCount())
    run.enemies = stageEnemies(visit, stage);
  return run.enemies;
}

/// The heroes carry what they have left; a won stage waits for its box, and a lost one keeps its
/// enemies as the fight left them. Nothing changes if the run has moved on since the fight began.
void endStage(Visit& visit, const Fight& fight, bool won) {
  const RunKind& kind = kindOf(fight.sceneType);
  StageRun& run = kind.of(*visit.character);
  if (run.stageToFight() != fight.levelId) return;
  carryHeroes(run.heroes, fight);
  if (&kind == &expedition) carryMercenary(visit.character->runs.expeditionHire, fight);
  if (won) {
    run.step = fight.levelId;
    run.boxTaken = false;
    run.enemies.clear();
  } else {
    carryEnemies({run.enemies.begin(), run.enemies.end()}, fight);
  }
  kind.tell(visit, run);
}

int winStage(Visit& visit, const Fight& fight, int deathCount, RecordList<ResourceDB>& rewards) {
  endStage(visit, fight, true);
  return winMode(visit, fight, deathCount, rewards);
}

int loseStage(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  endStage(visit, fight, false);
  return 0;
}

/// The stage to fight, or 0 if the run has none open.
int openStage(Visit& visit, const RunKind& kind) {
  const int stage = kind.of(*visit.character).stageToFight();
  return isFeatureOpen(visit, kind.actionId) && stage >= 1 && stage <= kind.stageCount() ? stage
                                                                                         : 0;
}

/// The heroes fight the stage, with the mercenary hired for it, if any.
template <class Request>
void enterStage(Visit& visit, const Request& asked, const RunKind& kind, int stage,
                const std::vector<int>& heroes, const Hire& hired = {}) {
  if (heroes.empty()) return asked.reply(noHeroStanding, {}, {});
  Fight& fight = beginFight(visit, kind.sceneType, stage, heroes);
  fight.onWin = winStage;
  fight.onLoss = loseStage;
  const StageRun& run = kind.of(*visit.character);
  auto roles = carriedRoles(visit, fight.heroes, run.heroes);
  if (hired.mercenary) {
    hire(visit, hired, &visit.character->runs.expeditionHire);
    fight.mercenary = hired.mercenary;
    if (auto mercenary = mercenaryRole(visit, hired)) roles.push_back(std::move(mercenary));
  }
  asked.reply(0, roles, enemiesOf(visit, kind));
}

/// The saved line-up of the expedition, without its fallen, with the mercenary of the run or one
/// hired for it now.
void expeditionFight(Visit& visit, const request::RequestExpeditionCombat& asked) {
  const int stage = openStage(visit, expedition);
  if (stage == 0) return asked.reply(refused, {}, {});
  Runs& runs = visit.character->runs;
  const auto heroes =
      standing(savedLineUp(visit, Enums::CombatConfigType_Expedition), runs.expedition.heroes);
  const auto hired =
      hireFor(visit, asked.mercenaryPlayerId, asked.mercenaryRoleId, heroes, &runs.expeditionHire);
  if (!hired) return asked.reply(refused, {}, {});
  enterStage(visit, asked, expedition, stage, heroes, *hired);
}

Ref<TimeRiftCombatConfigDB> teamOf(const TimeRift& rift, int index) {
  const auto found =
      std::ranges::find(rift.teams, index, [](const auto& team) { return team->index; });
  return found != rift.teams.end() ? *found : nullptr;
}

/// The chosen team, without its fallen.
void timeRiftFight(Visit& visit, const request::RequestTimeRiftCombat& asked) {
  const TimeRift& rift = visit.character->runs.timeRift;
  const int stage = openStage(visit, timeRift);
  const auto team = teamOf(rift, asked.index);
  const auto heroes =
      team ? ownedLineUp(visit, {team->EnabledRoles.begin(), team->EnabledRoles.end()})
           : std::nullopt;
  if (stage == 0 || !heroes || heroes->size() != riftTeamSize) return asked.reply(refused, {}, {});
  enterStage(visit, asked, timeRift, stage, standing(*heroes, rift.heroes));
}

/// Five heroes that the player owns and that no other team holds, while the run has not begun.
void saveTeam(Visit& visit, const request::CreateTimeRiftTeam& asked) {
  TimeRift& rift = visit.character->runs.timeRift;
  const auto heroes = ownedLineUp(visit, asked.roleCfg);
  const auto inOtherTeam = [&](int roleId) {
    return std::ranges::any_of(rift.teams, [&](const auto& team) {
      return team->index != asked.index && std::ranges::count(team->EnabledRoles, roleId) > 0;
    });
  };
  if (asked.index < 0 || asked.index >= riftTeams || !heroes || heroes->size() != riftTeamSize ||
      std::ranges::any_of(*heroes, inOtherTeam) || rift.isTouched())
    return asked.reply(refused);
  std::erase_if(rift.teams, [&](const auto& team) { return team->index == asked.index; });
  const auto team = rift.teams.emplace_back(make<TimeRiftCombatConfigDB>());
  team->index = asked.index;
  team->EnabledRoles.assign(heroes->begin(), heroes->end());
  asked.reply(0);
}

template <class Request>
void openBox(Visit& visit, const Request& asked, const RunKind& kind) {
  StageRun& run = kind.of(*visit.character);
  if (run.boxTaken) return asked.reply(refused, {}, {});
  auto rewards = kind.box(visit, run.step);
  if (&kind == &timeRift && visit.nextRiftBox) rewards = *std::exchange(visit.nextRiftBox, {});
  for (const auto& reward : rewards) giveResource(visit, {}, *reward);
  run.boxTaken = true;
  asked.reply(0, rewards, enemiesOf(visit, kind));
}

/// Begins the run again at its first stage, with every hero fresh; not while a box waits, nor when
/// nothing has happened since it began.
template <class Request>
void reset(Visit& visit, const Request& asked, const RunKind& kind) {
  StageRun& run = kind.of(*visit.character);
  if (!run.boxTaken || !run.isTouched()) return asked.reply(refused, run.resetsUsed, {});
  if (!kind.payForReset(visit, run)) return asked.reply(noResetsLeft, run.resetsUsed, {});
  run.step = 0;
  run.heroes.clear();
  run.enemies.clear();
  if (&kind == &expedition) visit.character->runs.expeditionHire = {};
  asked.reply(0, run.resetsUsed, enemiesOf(visit, kind));
}

/// `expedition.set STEP BOX [FALLEN]…` and `timerift.set …`: the last stage won and whether its
/// box is taken, with the heroes named fallen and every other one fresh, for the player who entered
/// last. The client sees it at its next entry, or with the run's next push.
void setRun(GameServer& server, const Controls::Arguments& arguments, const RunKind& kind) {
  if (arguments.size() < 2) throw Error("it takes a stage, a box flag and the fallen heroes");
  Visit& visit = enteredLast(server);
  StageRun& run = kind.of(*visit.character);
  const int step = integerArgument(arguments, 0);
  if (step < 0 || step > kind.stageCount())
    throw Error("a stage runs from 0 to {}", kind.stageCount());
  run.step = step;
  run.boxTaken = step == 0 || integerArgument(arguments, 1) != 0;
  run.heroes.clear();
  run.enemies.clear();
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const auto fallen = make<RoleDyncDB>();
    fallen->RoleId = integerArgument(arguments, i);
    run.heroes[fallen->RoleId] = fallen;
  }
}

/// `timerift.box [TYPE NUM ID]…`: what the next rift box that player opens holds.
void scriptRiftBox(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() % 3 != 0) throw Error("it takes rewards of a type, a count and an id");
  RecordList<ResourceDB> rewards;
  for (std::size_t i = 0; i < arguments.size(); i += 3) {
    rewards.push_back(ResourceDB::create(integerArgument(arguments, i),
                                         integerArgument(arguments, i + 1),
                                         integerArgument(arguments, i + 2)));
  }
  enteredLast(server).nextRiftBox = std::move(rewards);
}

}  // namespace

void controlRuns(GameServer& server) {
  server.controls.add("expedition.set", "STEP BOX [FALLEN]...",
                      "sets the expedition of the player who entered last",
                      [&server](const Controls::Arguments& a) { setRun(server, a, expedition); });
  server.controls.add("timerift.set", "STEP BOX [FALLEN]...",
                      "sets the time rift of the player who entered last",
                      [&server](const Controls::Arguments& a) { setRun(server, a, timeRift); });
  server.controls.add("timerift.box", "[TYPE NUM ID]...",
                      "scripts the next time-rift box of the player who entered last",
                      [&server](const Controls::Arguments& a) { scriptRiftBox(server, a); });
}

void serveExpedition(Visit& visit) {
  onToday<request::RequestExpeditionInfo>(visit, [](Visit& v, const auto& asked) {
    const StageRun& run = v.character->runs.expedition;
    const auto& enemies = enemiesOf(v, expedition);
    const RunHire& hired = v.character->runs.expeditionHire;
    asked.reply(run.step, boxValue(run), run.resetsUsed, carriedList(run.heroes), enemies,
                hired.mercenary, hired.state);
  });
  onToday<request::OpenExpeditionBox>(
      visit, [](Visit& v, const auto& asked) { openBox(v, asked, expedition); });
  onToday<request::ResetExpedition>(
      visit, [](Visit& v, const auto& asked) { reset(v, asked, expedition); });
  onToday<request::RequestExpeditionCombat>(visit, expeditionFight);

  onToday<request::RequestTimeRiftInfo>(visit, [](Visit& v, const auto& asked) {
    const TimeRift& rift = v.character->runs.timeRift;
    const auto& enemies = enemiesOf(v, timeRift);
    asked.reply(rift.step, boxValue(rift), rift.resetsUsed, rift.teams, carriedList(rift.heroes),
                enemies);
  });
  onToday<request::OpenTimeRiftBox>(
      visit, [](Visit& v, const auto& asked) { openBox(v, asked, timeRift); });
  onToday<request::ResetTimeRift>(visit,
                                  [](Visit& v, const auto& asked) { reset(v, asked, timeRift); });
  onToday<request::CreateTimeRiftTeam>(visit, saveTeam);
  onToday<request::RequestTimeRiftCombat>(visit, timeRiftFight);
}

}  // namespace pelor::sandbox
