#pragma once

#include <vector>

#include "game/rules/CombatEnums.h"
#include "game/simulator/CombatInfo.h"
#include "game/simulator/ProxyCombatBase.h"
#include "game/simulator/core/CombatRandom.h"
#include "game/simulator/core/Measures.h"
#include "game/simulator/field/SceneAuraList.h"
#include "game/simulator/field/SummonQueue.h"
#include "game/simulator/field/TotemList.h"
#include "game/simulator/shot/ShotResolver.h"

namespace pelor {
class CombatRole;
}

namespace pelor::sim {

struct UnitSetup;

/// The simulator of one fight of one or more waves.
///
/// From `make` until `dispose` it answers the bridge's combat requests and emits combat events
/// there, as the server would. For each wave the battle scene sends `RequireCombatRoles`, then
/// `CombatStart`, and waits for `CombatStop`. It may be disposed at any time, also from one of its
/// events or from `combatEndFunCB`; dispose it before making the next one on the same bridge.
///
/// `make` throws `Error` if the set-up is faulty, and leaves nothing running. Later faults in the
/// sheets are traced, and cost only the step that met them.
class ProxyCombatManager : public ProxyCombatBase {
 public:
  ProxyCombatManager(Ref<CombatHost> host, Ref<LocalServerAPI> clients, Ref<CombatInfo> info);

  // The requests

  /// Builds the current wave. Gives the units that the scene does not know yet.
  std::vector<Ref<CombatRole>> requireRoles();
  /// Starts the wave that was built, once. The fighting begins a second later.
  void startCombat();
  /// Casts a hero's ultimate for the player. Gives a `CastSpellResult`.
  int useRoleSpell(int roleId);
  /// Ends the wave as won.
  void ImmediatelyWin();
  /// Whether the left camp's AI casts ultimates too.
  bool isCombatEscrow() const { return isCombatEscrow_; }
  void setCombatEscrow(bool isOn) { isCombatEscrow_ = isOn; }

  // The state of the fight

  const CombatInfo& mCombatInfo() const { return *info_; }
  CombatEnums::CombatState CombatState() const { return state_; }
  bool isCombating() const { return state_ == CombatEnums::CombatState_Start || isEnterCombat(); }
  bool isEnterCombat() const { return state_ == CombatEnums::CombatState_Enter; }
  bool isCombatEnd() const { return state_ == CombatEnums::CombatState_End; }
  bool isPVPCombat() const;
  /// Whether the right camp advances when the fighting begins, and not only at the first hit.
  bool isCombatStartAIMove() const { return isCombatStartAIMove_; }
  /// MP comes twice as fast in the first levels of the campaign.
  int getRealAddMp(int gain) const;

  int MinSceneX() const { return minSceneX_; }
  int MaxSceneX() const;
  bool isInCombatScene(int x) const { return x >= MinSceneX() && x <= MaxSceneX(); }
  int clampToScene(int x) const;

  // The units

  /// In the order of their creation. The dead leave the list only between waves.
  const UnitList& units() const { return units_; }
  /// Null if it is not in the list.
  Creature* getUnitById(int id) const;
  /// The units of a real camp that can be targeted. A controlled `owner` does not find itself among
  /// a camp, only among `Camp_All`.
  UnitList getUnitsByCamp(const Creature& owner, Camp camp) const;

  Creature& addCreature(const UnitSetup& setup, Camp camp, Position position);
  /// Totems are numbered along with the units.
  int nextCreatureId() { return ++creatureId_; }
  void addChargeSpell(Ref<ProxySpellDB> spell) { chargeSpells_.push_back(std::move(spell)); }

  // What the pieces of the simulator share

  CombatRandom& randomUtil() { return random_; }
  ShotResolver& shots() { return shots_; }
  SceneAuraList& sceneAuras() { return sceneAuras_; }
  TotemList& totems() { return totems_; }
  SummonQueue& summons() { return summons_; }

  /// Hands the event to every shot at once, and queues it for every unit.
  void combatAIEvent(const AIEvent& event);
  /// A shot has struck the other camp.
  void enterCombat();
  /// A unit has died for good, which may end the wave.
  void creatureDead();

 private:
  void onCreate() override;
  void onDispose() override;

  bool hasLevel() const { return info_->levelId > 0; }
  Creature* findOwnHero(int roleId) const;
  bool isCampAlive(Camp camp) const;

  void beginFighting();
  void stop(int result);
  void cleanup();
  void endWave(int result);
  bool advanceToNextWave();
  void clearFieldForNextWave();
  void endFight(int result);

  const Ref<CombatInfo> info_;
  const bool isCombatStartAIMove_;
  bool isCombatEscrow_;
  CombatRandom random_;

  CombatEnums::CombatState state_ = CombatEnums::CombatState_None;
  int mSerialId_ = 1;  // The wave.
  int minSceneX_ = 0;
  Timer waveTimer_;  // The time limit from the wave's start to its stop, and then the result delay.

  std::vector<Ref<Creature>> everyCreature_;  // Also those that have left the list.
  UnitList units_;
  UnitList ownRoster_;
  int creatureId_ = 0;
  std::vector<Ref<ProxySpellDB>> chargeSpells_;

  ShotResolver shots_{*this};
  SceneAuraList sceneAuras_{*this};
  TotemList totems_{*this};
  SummonQueue summons_{*this};
};

}  // namespace pelor::sim
