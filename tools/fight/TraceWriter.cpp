/*
 * Turns the combat events of a bridge into lines of trace text. `listenTo` registers a callback
 * per event, built by `writer`, and each callback appends through `line` the time last given to
 * `setNow`, the event's name and its arguments. Records among the arguments are flattened by the
 * `fieldsOf` overloads. The time must therefore be set before the events that it is to stamp are
 * delivered.
 */
#include "tools/fight/TraceWriter.h"

#include "game/records/BuffDB.h"
#include "game/records/CombatRole.h"
#include "game/records/DamageDB.h"
#include "game/records/Pos.h"
#include "game/rpc/LocalServerAPI.h"

namespace pelor::fight {

// The types given to each `writer` follow the event's arguments in order and select how each one
// is written. The callback keeps only the pointer to the name, so a name must outlive it, as a
// literal does.
void TraceWriter::listenTo(LocalServerAPI& bridge) {
  bridge.handle_EntityEnter(this, writer<Ref<CombatRole>>("EntityEnter"));
  bridge.handle_EntityDead(this, writer<int>("EntityDead"));
  bridge.handle_EntityCorpse(this, writer<int>("EntityCorpse"));
  bridge.handle_EntityReborth(this, writer<int, int, int, int>("EntityReborth"));
  bridge.handle_EntityPolymorph(this, writer<int, int, int, int>("EntityPolymorph"));

  // At time 1500, the arguments 7, 120 and 80 give the line `1500 EntityMovePos 7 120 80`.
  bridge.handle_EntityMovePos(this, writer<int, int, int>("EntityMovePos"));
  bridge.handle_EntityMoveStop(this, writer<int, int, int>("EntityMoveStop"));
  bridge.handle_EntityKnockback(this, writer<int, int, int, int>("EntityKnockback"));
  bridge.handle_EntityCharge(this, writer<int, int, int, int>("EntityCharge"));
  bridge.handle_EntityTeleport(this, writer<int, int, int>("EntityTeleport"));
  bridge.handle_MoveSpeedUpdated(this, writer<int, int>("MoveSpeedUpdated"));

  bridge.handle_UpdateHp(this, writer<int, int, int>("UpdateHp"));
  bridge.handle_UpdateMp(this, writer<int, int>("UpdateMp"));
  bridge.handle_RegenHp(this, writer<int, int>("RegenHp"));
  bridge.handle_RegenMp(this, writer<int, int>("RegenMp"));
  bridge.handle_KillRegenMp(this, writer<int>("KillRegenMp"));
  bridge.handle_ForbidStateUpdated(this, writer<int, int>("ForbidStateUpdated"));

  // A position is written as `{120,80}` and a null one as `-`, so the arguments after it keep
  // their column.
  bridge.handle_SpellCastStart(this, writer<int, int, int, int, Ref<Pos>>("SpellCastStart"));
  bridge.handle_SpellCastSuccess(this,
                                 writer<int, int, int, int, Ref<Pos>, int>("SpellCastSuccess"));
  bridge.handle_SpellCastInterrupted(this, writer<int>("SpellCastInterrupted"));
  // The hits share one line, as `[{...},{...}]`, and an empty list gives `[]`.
  bridge.handle_SpellDamage(this, writer<RecordList<DamageDB>>("SpellDamage"));

  bridge.handle_AddBuff(this, writer<int, Ref<BuffDB>>("AddBuff"));
  bridge.handle_UpdateBuff(this, writer<int, Ref<BuffDB>>("UpdateBuff"));
  bridge.handle_RemoveBuff(this, writer<int, int>("RemoveBuff"));
  bridge.handle_UpdateBuffTimes(this, writer<int, int, int>("UpdateBuffTimes"));

  bridge.handle_AddTotem(this, writer<int, int, int, int, int>("AddTotem"));
  bridge.handle_RemoveTotem(this, writer<int>("RemoveTotem"));
  bridge.handle_CombatStop(this, writer<int>("CombatStop"));
}

std::vector<int> TraceWriter::fieldsOf(const Pos& pos) {
  return {pos.x, pos.y};
}

std::vector<int> TraceWriter::fieldsOf(const DamageDB& hit) {
  return {hit.casterId, hit.targetId, hit.spellId, hit.buffId, hit.damage, hit.flag};
}

std::vector<int> TraceWriter::fieldsOf(const BuffDB& buff) {
  return {buff.Id, buff.Level, buff.Times, buff.CasterId};
}

// The trace holds bare numbers without names, so their order is all that tells a reader which is
// which. The values are those at the moment the event is delivered.
std::vector<int> TraceWriter::fieldsOf(const CombatRole& role) {
  return {role.entityId,     role.summonerId, role.roleId,   role.Level,      role.StarLevel,
          role.QualityLevel, role.posX,       role.posY,     role.combatCamp, role.Hp,
          role.MaxHp,        role.Mp,         role.MoveSpeed};
}

}  // namespace pelor::fight
