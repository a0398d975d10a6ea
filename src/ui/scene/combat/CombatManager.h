#pragma once

#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "game/data/Int64.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

class CombatFrontBase;
class DamageDB;
class DamageValueBase;
class DelayedCall;
class Event;
class Pos;
class SpellEffectInfo;
class UnitData;

/// The data of `GameEvent::SPELL_CASTER_SCENE_PLAY`: a missile from a unit to the effect's target.
struct CasterScenePlay {
  /// Where the missile starts on the source.
  enum Origin { CastPoint = 2, Chest = 3 };

  Ref<SpellEffectInfo> info;
  /// The unit it starts from; it may have left the field.
  int sourceId = 0;
  Origin origin = CastPoint;
};

/// The combat event relay, `Global::combatMgr`: it turns the simulator's events into changes of
/// the units' view models, keeps the fight's damage tally, opens the result window 2 s after the
/// end, and carries the fight-wide events of `GameEvent` ("combatEnd", "combat_stop",
/// "CasterScenePlay", "combat_boss_spell", "escrow", "SPELL_SHAKESHOW", "combatDropItems").
///
/// One exists for each entry into the game. The scene director calls `init` when it builds a
/// battle scene and `remove` when it cleans up; in between the relay's handlers are bound on
/// `Global::localRpc` and the game server's `CombatEnd` on `Global::rpc`. `remove` also cancels
/// the result window that is still waiting, so it never opens over what comes after the fight.
/// Events for a unit that is not in the director's map are ignored.
class CombatManager : public EventDispatcher {
 public:
  /// From the fight's end to its result window, in real time.
  static constexpr double kResultDelay = 2;
  /// From the server's answer to the report of a fight's end to the result that it pushes, at
  /// most, in real time. Past it the fight shows its own outcome, with no rewards.
  static constexpr double kResultGrace = 3;

  CombatManager();
  ~CombatManager() override;

  /// Binds the handlers, and starts a new tally, totem list and list of front records.
  void init();
  /// Unbinds the handlers, cancels the waiting result window and ends the combat clock. Harmless
  /// when nothing is bound.
  void remove();

  /// Ends the wave as won: the HUD's win button.
  void CombatWavesEnd();
  /// The wave's simulation starts now: the tally's fight time counts on the simulation's clock
  /// from here to the wave's stop, so neither the loading cover nor the walk onto the field
  /// counts, and a fight and its replay tell the same time.
  void onWaveStart();
  /// Plays "bgm/" followed by the name.
  void playBGM(const std::string& name);
  void stopBGM();

  /// From `init` to `remove`.
  bool isCombat() const { return isCombat_; }
  /// The auto-cast switch as the simulator last confirmed it.
  bool isEscrow() const { return isEscrow_; }
  /// The tally of the last fight; it outlives `remove`.
  const Ref<DamageValueBase>& damageValueBase() const { return damageValueBase_; }
  /// The player's heroes as they were before the fight; the director fills it.
  std::vector<Ref<CombatFrontBase>>& combatFrontBase() { return combatFrontBase_; }

  /// What the result window shows: from the game server's `CombatEnd`, and the result also from
  /// the stop of a ladder replay.
  unsigned pendingResult() const { return pendingResult_; }
  const RecordList<ResourceDB>& pendingRewards() const { return pendingRewards_; }
  int pendingExtra() const { return pendingExtra_; }
  /// Whether a result window is waiting to open.
  bool hasPendingWindow() const;

  /// Tells this fight from the next: it changes at every `init`.
  int fightNumber() const { return fightNumber_; }
  /// The server has answered the report of the end of fight `fightNumber`, whose outcome was
  /// `result`. Its `CombatEnd` normally came with the answer; if it has not come within
  /// `kResultGrace`, the fight ends with its own outcome, so that a server that refused the report
  /// or lost the result cannot keep the player in a finished fight.
  void endReported(int fightNumber, int result);

 protected:
  void onDispose() override;

 private:
  void bind();
  void unbind();
  Ref<UnitData> unitOf(int entityId) const;

  void onUpdateHp(int entityId, int hp, int maxHp);
  void onUpdateMp(int entityId, int mp);
  void onRegenHp(int entityId, int value);
  void onRegenMp(int entityId, int value);
  void onKillRegenMp(int entityId);
  void onSpellCastStart(int entityId, int spellId, int castTime, int targetId,
                        const Ref<Pos>& targetPos);
  void onSpellCastSuccess(int entityId, int spellId, int shootTimes, int targetId,
                          const Ref<Pos>& pos, int flyTime);
  void onSpellCastInterrupted(int entityId);
  void onSpellDamage(const RecordList<DamageDB>& damages);
  void onAddBuff(int entityId, const Ref<BuffDB>& buff);
  void onRemoveBuff(int entityId, int buffId);
  void onUpdateBuff(int entityId, const Ref<BuffDB>& buff);
  void onUpdateBuffTimes(int entityId, int buffId, int times);
  void onAddCooldown(int entityId, int group, int cdId, Int64 start, int duration);
  void onCooldownRemoved(int entityId, int group, int cdId);
  void onMonsterDrop(int entityId, const RecordList<ResourceDB>& resources);
  void onCombatStop(int result);
  void onForbidStateUpdated(int entityId, int state);
  void onEntityPolymorph(int entityId, int phase, int spellId, int hp);
  void onAddTotem(int entityId, int totemId, int camp, int x, int y);
  void onRemoveTotem(int entityId);
  void onCombatEnd(int result, const RecordList<ResourceDB>& rewards, int extra);
  void onEscrow(Event& event);

  void scheduleResultWindow();
  void openResultWindow();
  void cancelResultWindow();
  void cancelGrace();
  void endWithoutTheServer();

  bool isCombat_ = false;
  bool isEscrow_ = false;
  bool isBound_ = false;
  Ref<DamageValueBase> damageValueBase_;
  std::vector<Ref<CombatFrontBase>> combatFrontBase_;
  unsigned pendingResult_ = 0;
  RecordList<ResourceDB> pendingRewards_;
  int pendingExtra_ = 0;
  std::vector<int> totems_;
  Ref<DelayedCall> resultWindow_;
  int fightNumber_ = 0;
  /// This fight's `CombatEnd` has come.
  bool endHeard_ = false;
  /// The outcome that this fight ends with if the server's result does not come.
  int reportedResult_ = 0;
  /// The fight ended with its own outcome; a result that comes later only updates what is shown.
  bool endedAlone_ = false;
  Ref<DelayedCall> grace_;
};

}  // namespace pelor
