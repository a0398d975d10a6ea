/*
 * Runs a fight wave by wave, from the rosters to the report to the server. In each wave
 * `requireRoles` brings the units in, `startCombat` wakes their AI and sets the timers, and
 * `beginFighting` opens the fight after the delay. A camp without living units, the time limit or
 * a forced win leads to `stop`, and `endWave` then prepares the next wave or ends the fight.
 * `state_` makes steps that come out of turn do nothing. `units_` lists the units in play, while
 * `everyCreature_` holds references that keep removed ones readable.
 */
#include "game/simulator/ProxyCombatManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyServerRpc.h"
#include "game/simulator/setup/Rosters.h"
#include "game/simulator/setup/UnitRecords.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace CombatEnums;

constexpr int startDelay = 1000;
constexpr int timeLimit = 90000;
constexpr int openingDramaTimeLimit = 31600;
constexpr int resultDelay = 1;

constexpr int seedLimit = 1000000;
constexpr int lastLevelWithDoubleMp = 3;

/// This goes by the level type that the set-up came with, not by the level's own.
bool rightCampAdvancesAtOnce(const CombatInfo& info) {
  return info.CombatType != Enums::CombatType_Dungeon ||
         info.levelType == Enums::DungeonLevelType_GuildDungeon ||
         info.levelType == Enums::DungeonLevelType_Climb;
}

int settleSeed(CombatInfo& info, CombatHost& host) {
  // A seed of 42 is used as given; 0 is replaced by a draw from 0 to 999999.
  if (info.randomSeed == 0) info.randomSeed = host.drawSeed(seedLimit);
  return info.randomSeed;
}

bool reportsOwnList(const CombatInfo& info) {
  return info.CombatType == Enums::CombatType_Expedition ||
         info.levelType == Enums::DungeonLevelType_Climb;
}

bool reportsEnemyList(const CombatInfo& info, int result) {
  // A lost Canyon fight lists its enemies but not its own units; a won fight never lists enemies.
  return result != CombatResult_Win &&
         (reportsOwnList(info) || info.levelType == Enums::DungeonLevelType_Canyon);
}

void appendCarriedState(std::vector<int>& list, const Creature& unit) {
  // Each unit adds exactly three numbers, so the list is read in steps of three.
  list.insert(list.end(),
              {unit.RoleData().ID, floorToInt(unit.getHpRate() * rateScale), unit.Mp()});
}

}  // namespace

// The parameters have been moved from by the time the later members are set, so these read `info_`
// and `this->host()` instead.
ProxyCombatManager::ProxyCombatManager(Ref<CombatHost> host, Ref<LocalServerAPI> clients,
                                       Ref<CombatInfo> info)
    : ProxyCombatBase(std::move(host), std::move(clients)),
      info_(std::move(info)),
      isCombatStartAIMove_(rightCampAdvancesAtOnce(*info_)),
      isCombatEscrow_(info_->isServerCombat),
      random_(settleSeed(*info_, this->host())) {}

void ProxyCombatManager::onCreate() {
  // The level's type must be in place before the rosters are built from the set-up.
  if (hasLevel()) info_->levelType = SheetDungeonLevelData::findByPK(info_->levelId)->Type;
  addLeftRoster(*this, *info_);
  // Copied between the two rosters, so it holds the left units alone. It stays unchanged through
  // the waves, which keeps fallen heroes in the final report.
  ownRoster_ = units_;
  addRightRoster(*this, *info_);
  adjustChargeSpellCastDistance(std::exchange(chargeSpells_, {}));

  // Last, so that a faulty set-up starts nothing.
  connect(make<ProxyServerRpc>(*this));
}

void ProxyCombatManager::onDispose() {
  // Cleans up while the units still exist, since it calls each of them.
  cleanup();
  for (Creature* unit : units_) unit->dispose();
  units_.clear();
  ownRoster_.clear();
  // The set-up is shared and may outlive the fight, so it must not keep the callback.
  info_->combatEndFunCB.reset();
  ProxyCombatBase::onDispose();
}

std::vector<Ref<CombatRole>> ProxyCombatManager::requireRoles() {
  state_ = CombatState_None;
  if (hasLevel()) {
    const auto wave = SheetLevelCombatData::findByLevelId_SerialId(info_->levelId, mSerialId_);
    minSceneX_ = wave->MapOff;
    addWaveMonsters(*this, *wave);
  }

  std::vector<Ref<CombatRole>> roles;
  for (const Creature* unit : units_) {
    // The left camp enters with the first wave only; in later waves its survivors are already on
    // the scene.
    if (mSerialId_ == 1 || unit->realCombatCamp() != Camp_Left) roles.push_back(entityEnter(*unit));
  }
  return roles;
}

void ProxyCombatManager::startCombat() {
  // During the start delay the state is still `CombatState_None`, so only the running timer shows
  // that the wave was started. Without this check a second call would set both timers twice.
  const bool isInStartDelay = static_cast<bool>(waveTimer_);
  if (state_ != CombatState_None || isInStartDelay) return;

  // A loop of its own, so that the passives of all units are collected before the first AI starts.
  for (Creature* unit : units_) sceneAuras_.collectPassives(*unit);
  for (Creature* unit : units_) {
    if (unit->isRealDeath()) continue;
    // From the second wave on, the surviving heroes recover before they fight again; summoned
    // units do not.
    if (mSerialId_ > 1 && unit->realCombatCamp() == Camp_Left && !unit->isSummoned()) {
      unit->combatRegen();
    }
    unit->startAI();
  }

  const bool isDrama = info_->CombatType == Enums::CombatType_OpeningDrama;
  mainTimer().setTimeout(startDelay, {this, &ProxyCombatManager::beginFighting});
  // Both timers start now, so the delay counts against the limit: of 90000, 89000 remain for the
  // fight itself.
  waveTimer_ = mainTimer().setTimeout(isDrama ? openingDramaTimeLimit : timeLimit,
                                      {this, [this] { stop(CombatResult_Fail); }});
}

int ProxyCombatManager::useRoleSpell(int roleId) {
  constexpr int refused = SpellEnums::CastSpellResult_Illegal;
  // Server fights refuse the player's cast, because it would depart from the outcome of the fixed
  // seed and rosters.
  if (!isCombating() || info_->isServerCombat) return refused;

  Creature* hero = findOwnHero(roleId);
  if (!hero || hero->isDead() || !hero->isActionable() || hero->Mp() < fullMp) return refused;

  const Ref<ProxySpellDB> ultimate = hero->UseSpell();
  if (!ultimate || hero->CooldownMgr().isSpellCoolingdown(ultimate->Id)) return refused;
  return hero->SpellMgr().tryCastAtOwnChoice(ultimate) ? SpellEnums::CastSpellResult_OK : refused;
}

void ProxyCombatManager::ImmediatelyWin() {
  stop(CombatResult_Win);
}

bool ProxyCombatManager::isPVPCombat() const {
  return info_->CombatType == Enums::CombatType_Arena ||
         info_->CombatType == Enums::CombatType_Ladder;
}

int ProxyCombatManager::getRealAddMp(int gain) const {
  // In level 3 a gain of 50 becomes 100; in level 4 it stays 50. Fights without a level are never
  // doubled.
  return hasLevel() && info_->levelId <= lastLevelWithDoubleMp ? wrappingMultiply(gain, 2) : gain;
}

int ProxyCombatManager::MaxSceneX() const {
  // The scene keeps its width and shifts with the wave's `MapOff`.
  return wrappingAdd(minSceneX_, Enums::fullWidth);
}

int ProxyCombatManager::clampToScene(int x) const {
  return std::max(std::min(x, MaxSceneX()), MinSceneX());
}

Creature* ProxyCombatManager::getUnitById(int id) const {
  const auto unit = std::ranges::find(units_, id, &Creature::Id);
  return unit == units_.end() ? nullptr : *unit;
}

UnitList ProxyCombatManager::getUnitsByCamp(const Creature& owner, Camp camp) const {
  // A unit whose two camps differ is under control, and must not find itself among the units of a
  // camp. `Camp_All` still includes it.
  const bool isControlled = owner.virtalCombatCamp() != owner.realCombatCamp();
  UnitList found = units_;
  std::erase_if(found, [&](const Creature* unit) {
    if (!unit->isAssaultable()) return true;
    return camp != Camp_All && (unit->realCombatCamp() != camp || (isControlled && unit == &owner));
  });
  return found;
}

Creature& ProxyCombatManager::addCreature(const UnitSetup& setup, Camp camp, Position position) {
  const auto unit = make<Creature>(*this, setup, camp);
  unit->setPosition(position);
  // This reference owns the unit; `units_` holds a bare pointer, so erasing it there does not
  // destroy the unit.
  everyCreature_.push_back(unit);
  units_.push_back(unit.get());
  return *unit;
}

void ProxyCombatManager::combatAIEvent(const AIEvent& event) {
  shots_.sendAIEvent(event);
  for (Creature* unit : units_) unit->sendAIEvent(event);
}

void ProxyCombatManager::enterCombat() {
  // Only the first call after the start counts, so the event goes out once per wave.
  if (state_ != CombatState_Start) return;
  state_ = CombatState_Enter;
  combatAIEvent({AIEnums::AIEvent_EnterCombat});
}

void ProxyCombatManager::creatureDead() {
  // The left camp is tested first, so if both camps have fallen the fight is lost.
  if (!isCampAlive(Camp_Left)) {
    stop(CombatResult_Fail);
  } else if (!isCampAlive(Camp_Right)) {
    stop(CombatResult_Win);
  }
}

Creature* ProxyCombatManager::findOwnHero(int roleId) const {
  for (Creature* hero : ownRoster_) {
    // A disposed hero gives null, so callers never act on a unit that has left play.
    if (hero->RoleData().ID == roleId) return hero->isDisposed() ? nullptr : hero;
  }
  return nullptr;
}

bool ProxyCombatManager::isCampAlive(Camp camp) const {
  return std::ranges::any_of(units_, [camp](const Creature* unit) {
    // Summoned units do not count: a camp with only summons left has lost.
    return unit->realCombatCamp() == camp && !unit->isRealDeath() && !unit->isSummoned();
  });
}

void ProxyCombatManager::beginFighting() {
  // `stop` does not cancel the start delay, so this can fire after a wave was ended early and must
  // then do nothing.
  if (state_ != CombatState_None) return;
  state_ = CombatState_Start;
  for (Creature* unit : units_) unit->addSpellsInitCD();
  combatAIEvent({AIEnums::AIEvent_CombatStart});
}

void ProxyCombatManager::stop(int result) {
  if (isCombatEnd()) return;
  // Set before the units are told, so that a death or a second result during the loop cannot stop
  // the wave again.
  state_ = CombatState_End;
  for (Creature* unit : units_) {
    unit->stopCombat();
    unit->stopReborth();
    unit->sendAIEvent({AIEnums::AIEvent_CombatEnd});
  }
  cleanup();
  // The end may fall into an ultimate's cast, and the pause queue must not stay frozen.
  resetTimer();
  // Set after `cleanup`, which would cancel it, and on the main queue, which skill pauses do not
  // halt. The short delay lets the code that caused the end return before units are disposed.
  waveTimer_ = mainTimer().setTimeout(resultDelay, {this, [this, result] { endWave(result); }});
}

void ProxyCombatManager::cleanup() {
  for (Creature* unit : units_) unit->cleanup();
  shots_.cleanup();
  sceneAuras_.cleanup();
  totems_.cleanup();
  cancelTimer(waveTimer_);
  summons_.cleanup();
}

void ProxyCombatManager::endWave(int result) {
  // The timer has fired but the handle is still set; left so, `startCombat` would take the next
  // wave for already started.
  waveTimer_.reset();
  // The wave number rises only on a win, because a loss skips the second operand.
  const bool goesOn = result == CombatResult_Win && advanceToNextWave();
  for (Creature* unit : units_) {
    if (!unit->isRealDeath()) unit->BuffMgr().cleanup();
  }
  clients().CombatStop(result);

  if (goesOn) {
    clearFieldForNextWave();
  } else {
    endFight(result);
  }
}

bool ProxyCombatManager::advanceToNextWave() {
  if (!hasLevel()) return false;
  // In a level with two waves, the first win finds wave 2, and the second finds no wave 3 and ends
  // the fight.
  ++mSerialId_;
  return static_cast<bool>(
      SheetLevelCombatData::findByLevelId_SerialId(info_->levelId, mSerialId_));
}

void ProxyCombatManager::clearFieldForNextWave() {
  for (Creature* unit : units_) {
    // Living units that are no monsters stay in `units_` and carry on into the next wave.
    if (unit->isMonster() || unit->isRealDeath()) unit->dispose();
  }
  std::erase_if(units_, [](const Creature* unit) { return unit->isDisposed(); });
}

void ProxyCombatManager::endFight(int result) {
  for (Creature* unit : units_) {
    // Runs before the report is filled, so the HP and MP carried over include this recovery.
    if (!unit->isRealDeath() && !unit->isSummoned()) unit->combatRegen();
  }

  CombatReport report{.result = result};
  for (const Creature* hero : ownRoster_) {
    // Fallen heroes are counted and also listed: five heroes with two dead give a count of 2 and,
    // where the list is kept, 15 numbers.
    if (hero->isRealDeath()) ++report.deadCount;
    if (reportsOwnList(*info_)) appendCarriedState(report.ownList, *hero);
  }
  for (Creature* unit : units_) {
    if (unit->isRealDeath()) continue;
    unit->retire();
    // Only living enemies are listed, and summoned ones are left out.
    const bool isEnemy = unit->realCombatCamp() != Camp_Left && !unit->isSummoned();
    if (isEnemy && reportsEnemyList(*info_, result)) appendCarriedState(report.enemyList, *unit);
  }

  // The report is complete by now, because the callback may dispose the simulator and empty the
  // rosters.
  guarded("ending a fight", [&] { info_->combatEndFunCB(result); });
  if (info_->isSendServer) host().LocalCombatEnd(report);
}

}  // namespace pelor::sim
