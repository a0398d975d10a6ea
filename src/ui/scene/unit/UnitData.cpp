/*
 * Holds what a scene figure shows and announces changes to it, while the managers made in
 * `onCreate` work on the same model through the pointer they are given. Motions take a quieter
 * path: `ActionState` checks a request against `ANIM_STATES` and stores it without an event.
 * Forbid bits link the two sides, since setting them can end the cast display through the spell
 * manager.
 */
#include "ui/scene/unit/UnitData.h"

#include <algorithm>

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/unit/Creature.h"
#include "ui/scene/unit/BaseSpell.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/CoolDownManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellManager.h"

namespace pelor {
namespace {

constexpr int kInterruptingStates =
    sim::Creature::ActionState_Silenced | sim::Creature::ActionState_ForbidAction;

}  // namespace

// Rows are looked up by the current motion, not the requested one: during "Die" a request for
// "Walk" is dropped, but "Death" is accepted. "Death" fills all four `refuses` slots, so a fifth
// name needs a wider array.
const std::array<UnitData::AnimState, 7> UnitData::ANIM_STATES = {{
    {STATE_STAND, {}, 0},
    {STATE_WALK, {STATE_CombatWound}, 0},
    {STATE_ReadySpellDirected, {STATE_CombatWound}, 0},
    {STATE_SpellCastDirected, {STATE_CombatWound, STATE_ReadySpellDirected}, 1},
    {STATE_CombatWound, {}, 1},
    {STATE_Die, {STATE_CombatWound, STATE_STAND, STATE_WALK}, 1},
    {STATE_Death, {STATE_Die, STATE_CombatWound, STATE_STAND, STATE_WALK}, 0},
}};

UnitData::UnitData() = default;
UnitData::~UnitData() = default;

// The managers must exist before `setForbidState` is used, because it calls the spell manager.
void UnitData::onCreate() {
  moveMgr_ = make<MoveManager>(this);
  spellMgr_ = make<SpellManager>(this);
  buffMgr_ = make<BuffManager>(this);
  cdMgr_ = make<CoolDownManager>(this);
}

void UnitData::onDispose() {
  moveMgr_->dispose();
  spellMgr_->dispose();
  buffMgr_->dispose();
  cdMgr_->dispose();
  EventDispatcher::onDispose();
}

void UnitData::setHp(int value) {
  hp_ = value;
  dispatch(GameEvent::UNIT_HP_CHANGE, value);
}

// Shares its event with `setHp`, but the payload here is the maximum; a listener has to read
// `hp()` and `maxHp()` to tell them apart.
void UnitData::setMaxHp(int value) {
  maxHp_ = value;
  dispatch(GameEvent::UNIT_HP_CHANGE, value);
}

void UnitData::setMp(int value) {
  mp_ = value;
  dispatch(GameEvent::UNIT_MP_CHANGE, value);
}

void UnitData::setSpeed(int value) {
  speed_ = value;
  dispatch(GameEvent::MOVE_SPEED_UPDATED, value);
}

void UnitData::setMountLevel(int value) {
  // The field starts at 0, so a first value of 0 is not announced.
  if (value == mountLevel_) return;
  mountLevel_ = value;
  dispatch(GameEvent::UNIT_MOUNT_LEVEL_CHANGE, value);
}

void UnitData::setDesignationId(int value) {
  if (value == designationId_) return;
  designationId_ = value;
  dispatch(GameEvent::UNIT_DESIGNATIONID_CHANGE, value);
}

void UnitData::setForbidState(int bits) {
  forbidState_ = bits;
  // Tests the bits stored just above; clearing them only announces the change.
  if (hasforbidState(kInterruptingStates)) spellMgr_->SpellCastInterrupted();
  dispatch(GameEvent::UNIT_FORBIDSTATECHANGE_CHANGE, bits);
}

Ref<Juggler> UnitData::juggler() const {
  return juggler_.lock();
}

void UnitData::setJuggler(const Ref<Juggler>& juggler) {
  juggler_ = juggler;
}

void UnitData::ActionState(std::string_view motion) {
  if (motion == roleMotion_) return;
  const auto current = std::ranges::find(ANIM_STATES, roleMotion_, &AnimState::motion);
  // A refusal is silent, so a caller that must know compares `roleMotion()` afterwards. A current
  // motion without a row refuses nothing.
  if (current != ANIM_STATES.end() && std::ranges::count(current->refuses, motion) > 0) return;
  roleMotion_ = motion;
}

void UnitData::moveStopEvent() {
  dispatch(GameEvent::MOVE_DIRECTION_CHANGED);
}

void UnitData::Teleport() {
  dispatch(GameEvent::MOVE_MOVE_TELEPORT);
}

Ref<BaseSpell> UnitData::UseSpell() const {
  if (!sheetData) return nullptr;
  int found = 0;
  for (const int id : {sheetData->Spell1, sheetData->Spell2, sheetData->Spell3, sheetData->Spell4,
                       sheetData->Spell5}) {
    if (id <= 0) continue;
    const auto spell = SheetSpellData::findByPK(id);
    // The loop runs on after a match, so a later slot wins: if `Spell2` and `Spell4` both qualify,
    // `found` ends as the id in `Spell4`.
    if (spell && spell->UseType == Enums::SpellUseType_use) found = id;
  }
  return found > 0 ? make<BaseSpell>(found) : nullptr;
}

}  // namespace pelor
