#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/EventDispatcher.h"
#include "engine/render/Geometry.h"
#include "game/data/Row.h"

namespace pelor {

class CombatRole;
class CommonScene;
class DamageValueBase;
class IHallScene;
class UnitData;
struct SheetNPCData;

/// The scene director, `Global::sceneMgr`: it owns the current scene and the map of its units,
/// applies the simulator's unit events to their view models, enters the hall's cities, walks the
/// avatar to NPCs and runs their actions, and carries the scene-wide events of `GameEvent`
/// ("enter_Hall", "enterScene", "leaveScene", "Reborth", ...).
///
/// One exists for each entry into the game. Unit events for an id that is not in the map are
/// ignored: they may come after the unit has gone. The map is replaced at every hall entry and
/// clean-up, while sprites may still hold the old units; copy what you iterate.
class SceneManager : public EventDispatcher {
 public:
  /// Makes the hall scene, of kind 9. The application fills it in; without it there is no hall.
  /// The scene must implement `IHallScene`.
  using HallSceneFactory = Ref<CommonScene> (*)();
  static inline HallSceneFactory hallSceneFactory = nullptr;

  static constexpr int kMainCity = 2000;
  static constexpr int kOtherCity = 2001;

  using UnitMap = std::map<int, Ref<UnitData>>;
  using BossCallback = Callback<void(const Ref<UnitData>&)>;

  SceneManager();
  ~SceneManager() override;

  /// Binds the unit events on `Global::localRpc`, once.
  void init();

  // Units.

  /// A new view model from the role, registered with the damage tally when there is one, then
  /// entered.
  void handle_EntityEnter(const Ref<CombatRole>& role);
  /// Adds the unit to the map and announces "enterScene" and "OpenSummonDoor", unless its id is in
  /// the map already.
  void enterScene(const Ref<UnitData>& u);
  /// A death for good: buffs go, the sprite drops its loot or fades.
  void handle_EntityDead(int entityId);
  /// Takes the unit out of the map and announces "leaveScene" with its id.
  void handle_EntityDeleteUnit(int entityId);
  /// Calls back, on the next tick, with a world boss that is in the scene, or when one enters.
  void waitForWorldBoss(BossCallback cb);

  // The hall.

  /// Enters a hall city; 0 means the one entered last.
  void handle_SceneInfoCity(int city = 0);
  /// Forgets the hall scene, when a fight takes its place.
  void removSceneCity();
  /// Walks the avatar to an NPC, through the portal when it stands in the other city, and runs
  /// the NPC's action on arrival. Nothing outside the hall.
  void MoveToNpc(int npcId);
  /// What an NPC does when the avatar has reached it. An empty row means the walk was replaced.
  void playerMoveToFunctionCB(Row<SheetNPCData> npc);

  /// Renews the unit map and forgets a world-boss wait. Outside the hall it also stops the music
  /// and forgets the scene.
  void cleanup();

  // What scenes, overlays and screens ask.

  /// 9 in the hall, else the kind of fight.
  int sceneType() const { return sceneType_; }
  int sceneId() const { return sceneId_; }
  void setSceneId(int id) { sceneId_ = id; }
  /// The hall or the battle scene; empty between them.
  const Ref<CommonScene>& combatScene() const { return combatScene_; }
  /// The hall scene while it exists.
  Ref<IHallScene> hallScene() const;
  const UnitMap& unitList() const { return unitList_; }
  int levelId() const { return levelId_; }
  int dungeonId() const { return dungeonId_; }
  /// The wave, from 1; 0 outside waved fights.
  int CombatPassId() const { return CombatPassId_; }
  int hallSceneId() const { return hallSceneId_; }
  /// Where the avatar appears at the next hall entry; none means the city's entry point.
  const std::optional<Point>& hallPlayerPos() const { return hallPlayerPos_; }
  void setHallPlayerPos(std::optional<Point> pos) { hallPlayerPos_ = pos; }
  /// The kinds that return to the challenge window.
  static bool isChallengeSceneType(int type);

  /// The damage tally of the fight, which units of the simulator join as they enter. Empty: none.
  const Ref<DamageValueBase>& damageTally() const { return damageTally_; }
  void setDamageTally(Ref<DamageValueBase> tally) { damageTally_ = std::move(tally); }

  /// Whether the hall's music plays.
  bool isSound = false;
  /// The mission name reported to analytics for the current fight.
  std::string tdName;

 protected:
  void onDispose() override;

  int sceneType_ = 0;
  int sceneId_ = 0;
  int levelId_ = 0;
  int dungeonId_ = 0;
  int CombatPassId_ = 0;
  Ref<CommonScene> combatScene_;

 private:
  /// The unit of an id in the map, or none.
  Ref<UnitData> unitOf(int entityId) const;
  void registerDamage(const CombatRole& role);
  void onMovePos(int entityId, int x, int y);
  void onMoveStop(int entityId, int x, int y);
  void onKnockback(int entityId, int x, int y, int time);
  void onCharge(int entityId, int x, int y, int time);
  void onTeleport(int entityId, int x, int y);
  void onSpeed(int entityId, int speed);
  void onCorpse(int entityId);
  void onReborth(int entityId, int hp, int x, int y);
  void killUnit(const Ref<UnitData>& unit);
  void createHall();

  UnitMap unitList_;
  Ref<CommonScene> hallsc_;
  int hallSceneId_ = kMainCity;
  std::optional<Point> hallPlayerPos_;
  BossCallback cbBossFound_;
  Ref<DamageValueBase> damageTally_;
  bool isBound_ = false;
};

}  // namespace pelor
