#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/WireInt.h"
#include "game/data/EntityId.h"
#include "game/data/Row.h"
#include "game/model/common/ModelManager.h"
#include "game/model/levels/StageRun.h"
#include "game/records/RecordsFwd.h"
#include "game/rpc/RpcCall.h"

namespace pelor {

struct SheetDungeonLevelData;

/// The player's progress through the campaign, the expedition, the time rift and the tower, as the
/// server reports it. A chapter of the campaign is called a dungeon, and a `dungeonType` is
/// `Enums::DungeonLevelType_Normal` or `_Elite`. An id without a row is neither passed nor open.
///
/// Announces `MAX_NORMAL_DUNGEONID`, `UPDATA_ELITEDUNGONID`, `DATA_ELITELEVEINFO_UPDATE`,
/// `UPDADA_ELITELEVELS` and `EXPEDITION_RESET_TIME`.
class NormalLevelManager : public ModelManager {
 public:
  /// A box's answer: its rewards when `opened`, which the run has then taken; nothing otherwise.
  using RewardCallback = StrongCallback<void(bool opened, const RecordList<ResourceDB>& rewards)>;
  /// A reset that has been sent, for a screen that holds it as its one request in flight; empty
  /// when it was refused before sending.
  using ResetCall = std::optional<RpcCall<WireInt, WireInt, RecordList<ExpeditionMonsterDB>>>;

  static constexpr int FirstEliteLevelId = 10000;
  static constexpr int EliteTriesPerDay = 3;
  static constexpr int MaxStarsPerLevel = 3;
  static constexpr int TimeRiftResetsPerDay = 2;
  static constexpr int TimeRiftTeamSize = 5;
  /// The tower's levels; passing the last one finishes the climb.
  static constexpr int ClimbLevelCount = 50;
  /// From `getCombatConfigType`: the fight names its heroes itself.
  static constexpr int NoCombatConfig = -1;

  /// Binds the pushes. Call it once.
  void init();

  // Campaign

  /// The highest level passed, or 0.
  int maxNormalDungeonId() const;
  int maxEliteDungeonId() const;
  int getMaxPassedLevelId(int dungeonType) const;
  /// An id of 0 or less stands for "no prerequisite", and counts as passed.
  bool isPassedLevel(int levelId) const;
  bool isLevelOpened(int levelId) const;
  bool isDungeonOpen(int dungeonId, int dungeonType) const;
  /// Whether the chapter has a level that is not yet passed.
  bool IsNewDungeon(int dungeonId, int dungeonType) const;
  bool IsPassDungeon(int dungeonId, int dungeonType) const;
  /// The levels of a chapter.
  std::vector<Row<SheetDungeonLevelData>> customsPass(int dungeonId, int dungeonType) const;

  Ref<LevelStarDB> getDungeonLevelStar(int levelId) const;
  int getDungeonLevelGetStar(int levelId) const;
  /// Records stars for a level, keeping the best.
  void addNormalLevelDB(int levelId, int starCnt);
  /// The stars won in a chapter, elite ones included.
  int getDungeonGetTotalStar(int dungeonId) const;
  /// The stars that the chapter's next reward needs; after the last, those of all normal levels.
  int getDungeonTotalStar(int dungeonId) const;
  bool isStarAward(int dungeonId) const;
  Ref<NormalDungeonDB> getNormalDungeonDB(int dungeonId) const;
  /// Notes that the chapter's next star reward has been granted.
  void updataStarStep(int dungeonId);

  /// The elite levels that were fought or reset today.
  const RecordList<EliteLevelDB>& eliteLevels() const { return eliteLevels_; }
  Ref<EliteLevelDB> getEliteLevelsById(int id) const;
  /// `level` may be absent.
  static int getEliteLevelCombatRemainTimes(const Ref<EliteLevelDB>& level);
  /// The tries used today.
  int isCombatedEliteLevel(int levelId) const;

  /// Display-only heroes for a wave: up to four ordinary monsters, and last its boss.
  RecordList<Role> getMostersByLevelIdAndSeriId(int levelId, bool onlyBoss = false,
                                                int seriId = 3) const;
  /// The saved line-up that a kind of combat, one of Enums::SceneType_*, uses.
  static int getCombatConfigType(int combatType, bool isDefend = false);
  /// The kind of combat for a `DailyActivityTypeEnum`. Throws `Error` for any other.
  static int getDailyActivityScenceType(int actionType);

  /// Set when a highest level rises. The way back from a fight to the map clears it.
  bool MaxLevelIdChanged = false;

  // Expedition. `StageRun` explains steps, states and controls. No callback runs after a refusal.

  void requestExpeditionInfo(StrongCallback<void()> call = nullptr);
  bool isGetExpeditionCombatInfo() const { return expedition_.fetched; }
  int expeditionSerial() const { return expeditionStep(); }
  bool expeditionGetReward() const { return expedition_.boxTaken; }
  int currentExpeditionCombatStep() const { return expedition_.currentStage(); }
  int expeditionState(int level) const { return expedition_.stateOf(level); }
  bool canOperateExpedition(int level, int type) const {
    return expedition_.canOperate(level, type);
  }
  /// The resets used today, and those that the VIP level allows.
  int resetExpeditionTime() const { return expedition_.resetsUsed; }
  int canResetExpeditionTime() const;
  const CarriedStates::Map& roledync() const { return expditionRoledync().map(); }
  Ref<RoleDyncDB> getRoleDyncDataById(int roleId) { return expditionRoledync().stateOf(roleId); }
  const RecordList<ExpeditionMonsterDB>& expditionMonster() const { return expedition_.enemies; }
  /// A box already taken is refused at once, as the server would refuse it.
  void OpenExpeditionBox(RewardCallback call);
  /// Without a reset left, or an item that buys one, it only shows a toast.
  ResetCall ResetExpedition(StrongCallback<void(bool)> call);
  const Ref<GuildMercenaryDB>& guildMercenary() const { return expeditionHire_.mercenary; }
  void setGuildMercenary(const Ref<GuildMercenaryDB>& hired) { expeditionHire_.mercenary = hired; }
  const Ref<RoleDyncDB>& guildRoleDync() const { return expeditionHire_.state; }

  // Time rift: the same, with three saved teams in place of a mercenary.

  void requestTimeRiftInfo(StrongCallback<void()> call = nullptr);
  bool isGetTimeRiftCombatInfo() const { return timeRift_.fetched; }
  int timeRiftStep() const { return timeRift_.step; }
  bool timeRiftGetReward() const { return timeRift_.boxTaken; }
  int currentTimeRiftCombatStep() const { return timeRift_.currentStage(); }
  int timeRiftState(int level) const { return timeRift_.stateOf(level); }
  bool canOperateTimeRift(int level, int type) const { return timeRift_.canOperate(level, type); }
  int resetTimeRiftTime() const { return timeRift_.resetsUsed; }
  const CarriedStates::Map& timeRiftRoledync() const { return timeRift_.heroes.map(); }
  Ref<RoleDyncDB> getTimeFiteRoleDyncDataById(int roleId) {
    return timeRift_.heroes.stateOf(roleId);
  }
  const RecordList<ExpeditionMonsterDB>& timeRiftMonster() const { return timeRift_.enemies; }
  void OpenTimeRiftBox(RewardCallback call);
  ResetCall ResetTimeRift(StrongCallback<void(bool)> call);
  /// How many teams are complete.
  int timeRiftCount() const;
  Ref<TimeRiftCombatConfigDB> getTimeFiteTeamByindex(int index) const;
  /// Saves a team in place of the one with its index. An incomplete one is ignored.
  void pushTimeFiteTeam(Ref<TimeRiftCombatConfigDB> team);
  /// The role ids of all teams.
  std::vector<int> getisInteamRoleByType(const std::vector<int>& exceptids = {}) const;
  /// Whether the run has begun, which fixes the teams.
  bool timelifeStartCombat() const;

  // Tower

  /// `call` gets the new `climbLevelId`. The reply's heroes replace those of the last one.
  void RequestClimbInfo(StrongCallback<void(int)> call);
  /// The highest level passed, 0 to `ClimbLevelCount`.
  int climbLevelId() const { return climbLevelId_; }
  Ref<RoleDyncDB> getClimbRoleDyncDataById(int roleId) { return climbRoledync_.stateOf(roleId); }
  const Ref<GuildMercenaryDB>& guildclimbMercenary() const { return climbHire_.mercenary; }
  void setGuildclimbMercenary(const Ref<GuildMercenaryDB>& hired) { climbHire_.mercenary = hired; }
  const Ref<RoleDyncDB>& guildclimbRoleDync() const { return climbHire_.state; }
  /// The reward of the fight under way. Setting an empty list changes nothing; `nullopt` clears it.
  const std::optional<RecordList<ResourceDB>>& climbGlobReward() const { return climbReward_; }
  void setClimbGlobReward(std::optional<RecordList<ResourceDB>> reward);
  /// Takes the first reward off the pending list, which stays, emptied, once all are taken. Null
  /// when none is left.
  Ref<ResourceDB> takeClimbGlobReward();

  // The guild mercenaries that are already hired

  bool inquiryMercenary(EntityId player, int roleId) const;
  bool inquiryMercenaryByGuild(const Ref<GuildMercenaryDB>& guild) const;
  void insertMercenary(EntityId player, int roleId);
  void insertMercenaryByGuild(const Ref<GuildMercenaryDB>& guild);

 private:
  /// The mercenary that a mode has hired, if any.
  struct Hire {
    static Hire fromReply(const Ref<GuildMercenaryDB>& mercenary, const Ref<RoleDyncDB>& state);

    Ref<GuildMercenaryDB> mercenary;
    Ref<RoleDyncDB> state;
  };

  void bindModePushes();
  void setProgress(const RecordList<LevelStarDB>& levels, const RecordList<EliteLevelDB>& elites,
                   const RecordList<NormalDungeonDB>& dungeons);
  void setStars(const Ref<LevelStarDB>& info);
  void setMaxNormalLevel(int maxId);
  void setMaxEliteLevel(int maxId);
  void setEliteLevel(const Ref<EliteLevelDB>& info);
  void ClearEliteLevelInfo();
  int nextStarStep(int dungeonId) const;

  // The expedition's step and its heroes' carried states, which its run keeps.
  int expeditionStep() const { return expedition_.step; }
  CarriedStates& expditionRoledync() { return expedition_.heroes; }
  const CarriedStates& expditionRoledync() const { return expedition_.heroes; }

  RecordList<LevelStarDB> normalLevels_;
  RecordList<EliteLevelDB> eliteLevels_;
  /// Positions in `eliteLevels_`, by level id.
  std::map<int, std::size_t> elitedic_;
  RecordList<NormalDungeonDB> dungeons_;

  StageRun expedition_;
  Hire expeditionHire_;
  StageRun timeRift_;
  RecordList<TimeRiftCombatConfigDB> timeRiftTeam_;
  int climbLevelId_ = 0;
  CarriedStates climbRoledync_;
  Hire climbHire_;
  std::optional<RecordList<ResourceDB>> climbReward_;
  RecordList<MercenaryDB> mercenaryList_;
};

}  // namespace pelor
