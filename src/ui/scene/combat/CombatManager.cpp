/*
 * Turns the local simulation's events into changes of the units on the field. A handler for a unit
 * looks it up by entity id in the director's map, then sets a value, calls its buff or cooldown
 * manager, or dispatches an event on it for its listeners. `init` opens a fight and binds the
 * handlers, `remove` closes it and unbinds them, and `isBound_` keeps the two paired. The handlers
 * of casts, hits and endings are bound here but defined in CombatManagerFight.cpp; both halves
 * share the totem list, the tally and the delayed calls.
 */
#include "ui/scene/combat/CombatManager.h"

#include "assets/res/Sound.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetTotemData.h"
#include "game/records/Pos.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rpc/LocalServerAPI.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/CoolDownManager.h"
#include "ui/scene/unit/SpellCastContext.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

CombatManager::CombatManager() = default;
CombatManager::~CombatManager() = default;

void CombatManager::init() {
  isCombat_ = true;
  // An answer to an older report carries the older number, and `endReported` turns it away: the
  // answer for fight 4 does nothing once fight 5 has begun.
  ++fightNumber_;
  // Left set, this flag would keep `endReported` from ever starting its grace, and `endedAlone_`
  // would make `onCombatEnd` store the result without ending the fight.
  endHeard_ = false;
  endedAlone_ = false;
  cancelGrace();
  bind();
  totems_.clear();
  // A new object rather than a cleared one, so whoever still holds the last fight's tally keeps
  // its numbers.
  damageValueBase_ = make<DamageValueBase>();
  if (const auto scenes = Global::sceneMgr()) scenes->setDamageTally(damageValueBase_);
  combatFrontBase_.clear();
  isEscrow_ = false;
  on(GameEvent::COMBAT_ESCROW, this, &CombatManager::onEscrow);
}

void CombatManager::remove() {
  isCombat_ = false;
  // The handlers go before the clock ends, so an event raised while the jugglers are purged finds
  // none of them.
  unbind();
  // This call and the grace wait on the root juggler, which `endCombat` does not purge, so they
  // have to be cancelled by hand.
  cancelResultWindow();
  cancelGrace();
  if (const auto clock = Global::vornCombatMgr()) clock->endCombat();
  off(GameEvent::COMBAT_ESCROW, this, &CombatManager::onEscrow);
}

void CombatManager::CombatWavesEnd() {
  if (const auto bridge = Global::localRpc()) bridge->CombatImmediatelyWin();
}

void CombatManager::playBGM(const std::string& name) {
  Sound::playBGM("bgm/" + name);
}

void CombatManager::stopBGM() {
  Sound::stopBGM();
}

// `openResultWindow` clears the pointer before it opens anything, so this is true during the wait
// and false from then on.
bool CombatManager::hasPendingWindow() const {
  return resultWindow_ && !resultWindow_->isDisposed();
}

// The local bridge and the server must exist by now: the flag is set even if one is absent, and
// its handlers then stay unbound until the next `remove` and `init`.
void CombatManager::bind() {
  // Binding twice would be an error, so a second `init` without `remove` binds nothing more.
  if (std::exchange(isBound_, true)) return;
  if (const auto bridge = Global::localRpc()) {
    bridge->handle_UpdateHp(this, &CombatManager::onUpdateHp);
    bridge->handle_UpdateMp(this, &CombatManager::onUpdateMp);
    bridge->handle_RegenHp(this, &CombatManager::onRegenHp);
    bridge->handle_RegenMp(this, &CombatManager::onRegenMp);
    bridge->handle_KillRegenMp(this, &CombatManager::onKillRegenMp);
    bridge->handle_SpellCastStart(this, &CombatManager::onSpellCastStart);
    bridge->handle_SpellCastSuccess(this, &CombatManager::onSpellCastSuccess);
    bridge->handle_SpellCastInterrupted(this, &CombatManager::onSpellCastInterrupted);
    bridge->handle_SpellDamage(this, &CombatManager::onSpellDamage);
    bridge->handle_AddBuff(this, &CombatManager::onAddBuff);
    bridge->handle_RemoveBuff(this, &CombatManager::onRemoveBuff);
    bridge->handle_UpdateBuff(this, &CombatManager::onUpdateBuff);
    bridge->handle_UpdateBuffTimes(this, &CombatManager::onUpdateBuffTimes);
    bridge->handle_AddCooldown(this, &CombatManager::onAddCooldown);
    bridge->handle_CooldownRemoved(this, &CombatManager::onCooldownRemoved);
    bridge->handle_MonsterDrop(this, &CombatManager::onMonsterDrop);
    bridge->handle_CombatStop(this, &CombatManager::onCombatStop);
    bridge->handle_ForbidStateUpdated(this, &CombatManager::onForbidStateUpdated);
    bridge->handle_EntityPolymorph(this, &CombatManager::onEntityPolymorph);
    bridge->handle_AddTotem(this, &CombatManager::onAddTotem);
    bridge->handle_RemoveTotem(this, &CombatManager::onRemoveTotem);
  }
  if (const auto server = Global::rpc())
    server->handle_CombatEnd(this, &CombatManager::onCombatEnd);
}

void CombatManager::unbind() {
  if (!std::exchange(isBound_, false)) return;
  // Removal is by owner, so another handler bound on the bridge needs no line here; one on the
  // server does.
  if (const auto bridge = Global::localRpc()) bridge->unhandleAll(this);
  if (const auto server = Global::rpc())
    server->unhandle_CombatEnd(this, &CombatManager::onCombatEnd);
}

// Null without a director or for an id not in its map, so callers must test it. The returned
// reference keeps the unit alive through a handler that makes it leave the map.
Ref<UnitData> CombatManager::unitOf(int entityId) const {
  const auto scenes = Global::sceneMgr();
  if (!scenes) return nullptr;
  const auto& units = scenes->unitList();
  const auto found = units.find(entityId);
  return found == units.end() ? nullptr : found->second;
}

void CombatManager::onUpdateHp(int entityId, int hp, int maxHp) {
  if (const auto unit = unitOf(entityId)) {
    unit->setHp(hp);
    unit->setMaxHp(maxHp);
  }
}

void CombatManager::onUpdateMp(int entityId, int mp) {
  if (const auto unit = unitOf(entityId)) unit->setMp(mp);
}

// Only announces the amount; the hit points are set, as absolute values, by `onUpdateHp`.
void CombatManager::onRegenHp(int entityId, int value) {
  if (const auto unit = unitOf(entityId)) unit->dispatch(GameEvent::UNIT_REGEN_HP, value);
}

void CombatManager::onRegenMp(int entityId, int value) {
  if (const auto unit = unitOf(entityId)) unit->dispatch(GameEvent::UNIT_REGEN_MP, value);
}

void CombatManager::onKillRegenMp(int entityId) {
  if (const auto unit = unitOf(entityId)) unit->dispatch(GameEvent::UNIT_KILL_REGEN_MP);
}

void CombatManager::onAddBuff(int entityId, const Ref<BuffDB>& buff) {
  const auto unit = unitOf(entityId);
  // A dead unit gains no buff, but removals and updates still reach the ones it has.
  if (unit && !unit->isDead) unit->buffMgr()->addBuff(buff);
}

void CombatManager::onRemoveBuff(int entityId, int buffId) {
  if (const auto unit = unitOf(entityId)) unit->buffMgr()->removeBuff(buffId);
}

void CombatManager::onUpdateBuff(int entityId, const Ref<BuffDB>& buff) {
  if (const auto unit = unitOf(entityId)) unit->buffMgr()->updateBuff(buff);
}

void CombatManager::onUpdateBuffTimes(int entityId, int buffId, int times) {
  if (const auto unit = unitOf(entityId)) unit->buffMgr()->updateBuffTimes(buffId, times);
}

// The product is a double because it outgrows a 32-bit int: 1,700,000,000 s become 1.7e12 ms.
// `duration` is passed on unscaled, so it must arrive in milliseconds.
void CombatManager::onAddCooldown(int entityId, int group, int cdId, Int64 start, int duration) {
  // The start comes in seconds; the cooldowns count in milliseconds.
  const double startMs = start.toNumber() * 1000;
  if (const auto unit = unitOf(entityId))
    unit->cdMgr()->addCooldown(group, cdId, startMs, duration);
}

void CombatManager::onCooldownRemoved(int entityId, int group, int cdId) {
  if (const auto unit = unitOf(entityId)) unit->cdMgr()->clearCooldown(group, cdId);
}

void CombatManager::onMonsterDrop(int entityId, const RecordList<ResourceDB>& resources) {
  if (const auto unit = unitOf(entityId)) unit->resourcesList = resources;
}

void CombatManager::onForbidStateUpdated(int entityId, int state) {
  if (const auto unit = unitOf(entityId)) unit->setForbidState(state);
}

void CombatManager::onAddTotem(int entityId, int totemId, int /*camp*/, int x, int y) {
  const auto row = SheetTotemData::findByPK(totemId);
  // Without a sheet row the totem enters neither the scene nor the list, and its later removal is
  // ignored.
  if (!row) return;
  const auto totem = make<UnitData>();
  totem->entityId = entityId;
  totem->pos = {static_cast<double>(x), static_cast<double>(y)};
  totem->isTT = true;
  totem->shape = row->Shape;
  totem->RoleType = 1;
  if (const auto scenes = Global::sceneMgr()) scenes->enterScene(totem);
  // Remembered so that `onCombatStop` can take down the totems still standing.
  totems_.push_back(entityId);
}

void CombatManager::onRemoveTotem(int entityId) {
  const auto found = std::find(totems_.begin(), totems_.end(), entityId);
  if (found == totems_.end()) return;
  // Erased before the death is reported, so a second removal of the same id returns early.
  totems_.erase(found);
  if (const auto scenes = Global::sceneMgr()) scenes->handle_EntityDead(entityId);
}

void CombatManager::onEscrow(Event& event) {
  // Data that holds no bool counts as off.
  isEscrow_ = event.data().valueOr(false);
}

void CombatManager::onDispose() {
  // Unbinding comes first, so no event arrives while the fields below are released.
  unbind();
  cancelResultWindow();
  damageValueBase_.reset();
  combatFrontBase_.clear();
  pendingRewards_.clear();
  EventDispatcher::onDispose();
}

}  // namespace pelor
