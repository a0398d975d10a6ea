#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/base/Value.h"
#include "engine/render/Geometry.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

class CombatPlayerBase;
class CombatRole;
class CommonScene;
class DamageValueBase;
class DelayedCall;
class DisplayObject;
class EnterCombatBase;
class Event;
class IHallScene;
class UnitData;
struct SheetNPCData;
namespace sim {
struct CombatInfo;
}

/// The scene director, `Global::sceneMgr`: it owns the current scene and the map of its units,
/// applies the simulator's unit events to their view models, enters the hall's cities, walks the
/// avatar to NPCs and runs their actions, and carries the scene-wide events of `GameEvent`
/// ("enter_Hall", "enterScene", "leaveScene", "Reborth", ...).
///
/// It also turns a request to fight into a running, watched fight: it sends the kind's request,
/// sets up the simulator on the combat clock and the battle scene, deals out the waves and their
/// drops, plays the guild dungeon's relay, and leaves the fight again.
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

  /// Makes the guild relay's final pane for a guild dungeon, which announces `Event::Close` when
  /// the player closes it. The application fills it in; without it the relay ends at once.
  using GuildPaneFactory = Ref<DisplayObject> (*)(int guildDungeonId);
  static inline GuildPaneFactory guildCombatPaneFactory = nullptr;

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
  /// Walks the avatar to an NPC, through the portal when it stands in the other city (and on from
  /// the portal of that city), and runs the NPC's action on arrival. Nothing outside the hall.
  void MoveToNpc(int npcId);
  /// Walks the avatar to an NPC of either city: when it stands in the other one, that city is
  /// entered first, at its entry point, where a walk from here would end at the road between.
  void walkToNpcInItsCity(int npcId);
  /// What an NPC does when the avatar has reached it. An empty row means the walk was replaced.
  void playerMoveToFunctionCB(Row<SheetNPCData> npc);

  /// Renews the unit map and forgets a world-boss wait. Outside the hall it also stops the music,
  /// unbinds the combat event relay (which ends the combat clock) and forgets the scene.
  void cleanup();

  // Fights.

  /// Starts a fight after the kind's checks: too little power for a normal level, or no arena
  /// tries and no ticket, refuse it with 1 through the request's start callback.
  void get_combat(const Ref<EnterCombatBase>& combatBase);
  /// Starts a fight without checks: covers the screen and sends the kind's request.
  void enterSceneLayer(const Ref<EnterCombatBase>& combatBase);
  /// Leaves to where the fight was started from, and asks for the same fight again.
  void fightAgain();
  /// Leaves the fight for a window: 63 the campaign map (`isOpen`: with the level's pop-up), -1
  /// the hall after closing the window, -2 the hall at once, 0 the window the fight came from,
  /// any other id that window.
  void RequestLeaveScene(int wid = 0, bool isOpen = false);
  /// Disposes the simulator, if one runs, and cleans up.
  void cleanupLocalCombat();
  /// A fight is on its way: its loading cover hides the screen, from the request until the fight
  /// shows, and between the guild relay's fights. A window opened meanwhile is soon covered by it.
  static bool hasCover();
  /// Starts a wave: the units of the last one that are not the player's heroes fade out, and the
  /// simulator is asked for the new one.
  void CombatStart();
  /// Moves on to the next wave.
  void passLevel();
  /// Deals a level's drops out over its three waves and its bosses.
  void unitDrops(const RecordList<ResourceDB>& levelDrops,
                 const RecordList<ResourceDB>& worldDrops);
  /// Asks to call off the guild dungeon's relay; on success the fight is left.
  void guildCancel(int guildCombatId);

  /// The request of the last fight asked for; it outlives the fight.
  const Ref<EnterCombatBase>& Combat_init_Arg() const { return Combat_init_Arg_; }
  /// The request's line-up.
  std::vector<int> combatRoleList() const;
  /// The two players of the last fight between players.
  const Ref<CombatPlayerBase>& combatPlayerBase() const { return combatPlayerBase_; }
  /// The relay's players still to fight, the one fighting first.
  const RecordList<GuildCombatDB>& guildPlayer() const { return guildPlayer_; }
  /// The index of the dungeon's level being fought in the relay.
  int guilPresentLevel() const { return guilPresentLevel_; }
  /// The boxes dropped so far in the relay.
  int dropNum() const { return dropNum_; }
  /// The request's argument as a number: the guild dungeon during a relay.
  int GuildCombatId() const;
  bool isCancelGuildCombat = false;
  /// The drops of a wave from 1 to 3, and those of every boss; empty when there are none.
  const RecordList<ResourceDB>& waveDrops(int wave) const;
  const RecordList<ResourceDB>& bossDrops() const { return unitBossDrops_; }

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
  Ref<CombatPlayerBase> combatPlayerBase_;

  /// The guild relay's end of one fight, called by the simulator once it has been played.
  void GuildCombatEndFunCB(int result);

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

  // Setting a fight up.
  void requestCombat(const Ref<EnterCombatBase>& entry);
  /// What every reply does first: false, after reporting the refusal, for a result other than 0.
  bool acceptReply(int result);
  void beginFight(int sceneType, int levelId, int sceneId, int dungeonId);
  /// False, after leaving the fight, if the simulator refuses the set-up.
  bool startSimulator(const Ref<sim::CombatInfo>& info);
  /// Plays the fight that the server drew from `seed` between the two rosters. Its end goes to the
  /// server only if `reported`: a replay's does not.
  void playDrawnFight(int combatType, int seed, const RecordList<CombatRoleDB>& attackers,
                      const RecordList<CombatRoleDB>& defenders, bool reported);
  void setPlayers(Ref<CombatPlayerBase> players);
  void localDungeonCombatCB(int result, const RecordList<CombatRoleDB>& roles,
                            const RecordList<ResourceDB>& levelDrops,
                            const RecordList<ResourceDB>& worldDrops);
  void creationScene(const RecordList<CombatRoleDB>& combatRoles);
  void sceneCompleteHander();
  void RequireCombatRolesCB(int result, const RecordList<CombatRole>& info);
  void dealWaveDrops(const std::vector<Ref<UnitData>>& enemies);

  // The loading cover and the battle scene.
  static void showCover(int type = 0, double startTime = 0);
  static void removeCover();
  static Ref<CommonScene> makeBattleScene(int sceneType);

  // Leaving.
  void handle_LeaveScene(bool isRemoveLoading = true);
  void goToLeaveTarget();

  // The guild dungeon's relay.
  void RegisterGuildLevelCB(int result, int currentPlayerIndex, int levelIndex,
                            const RecordList<GuildCombatDB>& players, int startTime, int dungeonId);
  void handle_GuildCombat(int outcome, int seed, const RecordList<CombatRoleDB>& roles,
                          const RecordList<RoleDyncDB>& monsters,
                          const RecordList<ResourceDB>& drops, int dropNum);
  void guildNextFight();
  void guildFinal();
  void onGuildPaneClose(Event& event);
  void unbindGuildRelay();
  void onDeactivated();

  UnitMap unitList_;
  Ref<CommonScene> hallsc_;
  int hallSceneId_ = kMainCity;
  std::optional<Point> hallPlayerPos_;
  BossCallback cbBossFound_;
  Ref<DamageValueBase> damageTally_;
  bool isBound_ = false;

  Ref<EnterCombatBase> Combat_init_Arg_;
  std::optional<std::array<RecordList<ResourceDB>, 3>> unitDrops_;
  RecordList<ResourceDB> unitBossDrops_;
  int LeaveWid_ = 0;
  Value LeaveArg_;

  /// The wave's units have been asked for, and not yet entered.
  bool rolesPending_ = false;
  /// The scene was ready before the wave's units: the wave starts once they are in.
  bool startPending_ = false;

  int guildGuildDungeonId_ = 0;
  int guilPresentLevel_ = 0;
  RecordList<GuildCombatDB> guildPlayer_;
  int dropNum_ = 0;
  bool isGuildBound_ = false;
  Ref<DisplayObject> guildCombatPane_;
  /// The relay's wait between fights, which leaving cancels.
  Ref<DelayedCall> guildDelay_;
};

}  // namespace pelor
