/*
 * Shows what combat reports about one unit: the handlers pin the unit by locking the weak
 * reference, ask it for a motion and, where others must react, dispatch an event on it.
 * `roleState` is assigned directly, while a motion goes through `ActionState`, which may refuse
 * it, so the two can differ. Damage is first gathered into one info object and then sent through
 * `playSpellDamage`.
 */
#include "ui/scene/unit/SpellManager.h"

#include <utility>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/DamageDB.h"
#include "game/records/Pos.h"
#include "game/rpc/LocalServerAPI.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {

SpellManager::SpellManager(UnitData* unit) : unit_(unit) {}

SpellManager::~SpellManager() = default;

void SpellManager::onDispose() {
  casting_.reset();
  Object::onDispose();
}

void SpellManager::setCasting(Ref<BaseCasting> casting) {
  casting_ = std::move(casting);
}

void SpellManager::SpellCastStart(int /*spellId*/, int /*castTime*/) {
  const auto unit = unit_.lock();
  if (!unit) return;
  // During "SpellCastDirected" this motion is refused, so the old one stays while `roleState`
  // still moves on to "ReadySpellDirected".
  unit->ActionState(UnitData::STATE_ReadySpellDirected);
  unit->roleState = UnitData::STATE_ReadySpellDirected;
}

void SpellManager::SpellCastSuccess(Row<SheetSpellData> spell, const Ref<UnitData>& target,
                                    const Ref<Pos>& position, int flyTime) {
  const auto unit = unit_.lock();
  if (!unit) return;
  unit->roleState = UnitData::STATE_STAND;
  unit->ActionState(UnitData::STATE_SpellCastDirected);
  const auto info = make<SpellEffectInfo>();
  info->startPos = position;
  info->targetUnit = target;
  info->spellInfo = spell;
  info->flyTime = flyTime;
  unit->dispatch(GameEvent::SPELLSUCCESS, info);
}

void SpellManager::SpellCastInterrupted() {
  const auto unit = unit_.lock();
  if (!unit || unit->buffMgr()->hasEffShow(Enums::BuffEffShowType_POINT)) return;
  unit->ActionState(UnitData::STATE_STAND);
  unit->dispatch(GameEvent::SPELL_CASTINTERRUPTED);
  // Released after the event, so `casting()` still returns the cast during the dispatch.
  casting_.reset();
}

void SpellManager::SpellDamage(const DamageDB& record, const Ref<UnitData>& caster) {
  const auto unit = unit_.lock();
  if (!unit) return;
  const auto info = make<SpellDamageInfo>();
  info->damage = record.damage;
  info->dmgFlag = record.flag;
  info->combatCamp = unit->combatCamp;
  info->role = unit;
  info->buffId = record.buffId;
  // Needs `dmgFlag` to be set already, since `getDamageFlag` reads it from the info.
  info->deathDamage = info->getDamageFlag(Enums::DamageFlag_Dead);
  info->spellInfo = SheetSpellData::findByPK(record.spellId);
  info->unit = caster;
  playSpellDamage(info);
}

void SpellManager::playSpellDamage(const Ref<SpellDamageInfo>& info) {
  if (const auto unit = unit_.lock()) unit->dispatch(GameEvent::SPELLDAMAGE, info);
}

// Can be repeated: once the motion is "Die", a second request for it changes nothing, and "Die"
// itself refuses "Stand", "Walk" and "CombatWound".
void SpellManager::EntityDead() {
  const auto unit = unit_.lock();
  if (!unit) return;
  unit->moveMgr()->stopMove();
  unit->roleState = UnitData::STATE_Death;
  unit->ActionState(UnitData::STATE_Die);
}

void SpellManager::CastSpell() {
  const auto unit = unit_.lock();
  const auto bridge = Global::localRpc();
  // The unit is named by `roleId`, not `entityId`; without a local bridge nothing is sent.
  if (unit && bridge) bridge->CastSpell(unit->roleId);
}

}  // namespace pelor
