#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

class KingCombatPlayerData;

/// The king war, a monthly tournament: its phase, the player's teams, the knockout bracket, the
/// flowers that the player has sent, and the war shop. A stage is named by the players left in it.
///
/// Announces `UPDATE_KINGSWARINFO` after a new bracket.
class KingCombatManager : public ModelManager {
 public:
  using Pairs = std::vector<Ref<KingCombatPlayerData>>;

  static constexpr int FirstStage = 32;
  static constexpr int FinalStage = 2;
  static constexpr int TeamSize = 5;

  /// Binds the pushes. Call it once.
  void init();

  // Calendar

  /// Reads the clock. The four values below change only here.
  void refeashCombatState();
  /// A phase of `KingWarCalendar`.
  int combatState() const { return combatState_; }
  /// When the current period ends, in Unix seconds.
  int combatStateEnd() const { return combatStateEnd_; }
  /// The audition round or the knockout stage; otherwise 0.
  int arg() const { return arg_; }
  bool iscanSendFlower() const { return takesFlowers_; }

  // Teams

  /// How many teams are complete.
  int teamLength() const;
  Ref<CombatConfigDB> getTeamByIndex(int index) const;
  /// A team's heroes, with an absent one for each id that is not owned.
  RecordList<Role> getSelectRoleByIndex(int index) const;
  /// Adds empty teams until `index` exists.
  void updateSelectRoleByIndex(int index, std::vector<int> ids);
  /// The role ids of all other teams.
  std::vector<int> getAllSelectRoleExceptByIndex(int index) const;

  // Bracket

  void requestChampionCombatInfo();
  const RecordList<KingsWarCombatPlayerDB>& combatPlayerList_32() const { return players_; }
  /// Builds the stages down to `arg`, as far as each has two players for all its pairs.
  void setCombatPlayerList_32(const RecordList<KingsWarCombatPlayerDB>& players);
  /// Stays true after the player is knocked out.
  bool selfisIn32() const { return static_cast<bool>(self_); }
  /// Absent if the stage is not built.
  Ref<KingCombatPlayerData> getCombatPlayer(int stage, int index) const;
  /// The pairs that the bracket window shows: half of the first stage, the final, or for any stage
  /// between them the last sixteen. Empty if those are not built.
  Pairs getCombatPlayerDataByType(int stage, int page = 0) const;
  /// The player's own pair in a stage, if any.
  Ref<KingCombatPlayerData> getSelfCombatInfoByType(int stage) const;

  // Flowers

  /// Fetches the flowers that the player has sent, unless they are known.
  void getmySurper();
  Ref<FlowerRecord> getMySuperFlower(const KingCombatPlayerData& pair) const;
  void pushFlower(const Ref<FlowerRecord>& record);

  // Shop

  bool kingShopIsOpen() const;
  int kingShopStartTime() const { return shopStart_; }
  int kingShopEndTime() const { return shopEnd_; }
  const RecordList<KingsWarShopItemDB>& kingShopItemList() const { return shopItems_; }

  /// Team 0 is the one registered; teams 0 to 2 fight the knockout.
  RecordList<CombatConfigDB> team;
  /// 1 while a rank reward waits to be claimed.
  int cangetRankReward = 0;
  /// False while bouts are being fought, and their records cannot be opened.
  bool iscombate = true;

 private:
  void onBracket(int result, const RecordList<KingsWarCombatPlayerDB>& players);
  const Pairs& pairsOf(int stage) const;
  void clearFlowerPlayers();
  void setShop(int startTime, int endTime, const RecordList<KingsWarShopItemDB>& items);

  int combatState_ = 0;
  int combatStateEnd_ = 0;
  int arg_ = 0;
  bool takesFlowers_ = false;
  RecordList<KingsWarCombatPlayerDB> players_;
  Ref<KingsWarCombatPlayerDB> self_;
  std::map<int, Pairs> stages_;
  std::optional<RecordList<FlowerRecord>> flowers_;
  int shopStart_ = 0;
  int shopEnd_ = 0;
  RecordList<KingsWarShopItemDB> shopItems_;
};

}  // namespace pelor
