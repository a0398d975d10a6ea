#pragma once

#include "engine/base/WireInt.h"
#include "game/model/hub/Topic.h"

namespace pelor {

class WonderfulDB;

/// The state of the gachas and lotteries; the server decides every outcome. A lookup that finds
/// nothing gives an empty `Ref`. A topic of `DataManager`.
class GachaModel {
 public:
  // The hero gamble.
  /// The heroes featured today, and the one featured this week.
  const std::vector<WireInt>& gambleRoleIds() const { return gambleRoleIds_; }
  int weakRoleId() const { return weakRoleId_; }
  /// Counts a gold ten-draw towards a free one. Store `Player::GambleFreeGoldTimes` first.
  void setGamebleParterTenTime(bool isFree);

  // The premium gamble.
  int gambleProStartTime() const { return gamblePro_.startTime; }
  /// 0 once it has passed; the prizes are gone then too.
  int gambleProEndTime();
  const RecordList<ResourceDB>& gambleProRewards();
  int gambleProPrice1() const { return gamblePro_.price1; }
  int gambleProPrice10() const { return gamblePro_.price10; }
  /// The guaranteed prize, and the draws left until it is granted.
  Ref<ResourceDB> gamblePropaulReward() const { return gamblePro_.guaranteed; }
  int gambleProLastTime() const;
  void setGambleProTime(int drawsMade) { gamblePro_.drawsMade = drawsMade; }

  // The limited gamble.
  int limitGambelEndTime() const { return limitGambelEndTime_; }
  /// Until when its results are shown.
  int limitGambelShowTime() const { return limitGambelShowTime_; }
  int limitRank() const { return limitRank_; }
  int limitScore() const { return limitScore_; }
  Ref<LimitGambleRewardDB> getLimitGambleByRank(int rank) const;
  RecordList<ResourceDB> limitGambleDisplayList;

  // The trading gacha.
  bool tradingGachaActivityisOver() const { return !tradingGachaInfo; }
  /// `type` is 0 for the ranking of players, and anything else for that of guilds.
  Ref<RankRewardDB> getTandingGachaRankReward(int type, int rank) const;
  Ref<TradingGachaDB> tradingGachaInfo;
  /// Pairs of goods index and count bought.
  RecordList<IntInt> tradingGachaIsBuyInfo;
  /// Every item that a trade asks for, once.
  std::vector<int> tradingGachaChangeItemIds;

  // The prize wheel.
  Ref<TurntableRankRewardDB> getTurntableRankRewardDBByRank(int rank) const;
  int turntableStart_time = 0;
  int turntableEnd_time = 0;
  /// Until when its results are shown.
  int turntableShowTime = 0;
  int turntableCost_Gold = 0;
  /// The jackpot, and the most that it can hold.
  int turntablePool_Gold = 0;
  int turntableGoldMax = 0;
  int turntableisFree = 0;
  RecordList<ResourceInfoDB> turntableResource;
  RecordList<TurntableRankRewardDB> turntablerankRewards;

  // The box gacha.
  /// The pair of prize index and box index of an opened box, found by its box.
  Ref<IntInt> getGambleBoxInfo(int index) const;
  /// The same, found by its prize.
  Ref<IntInt> getGachaInfoByIndex(int index) const;
  int boxgacha_startTime = 0;
  int boxgacha_endTime = 0;
  int boxgacha_refreshCost = 0;
  RecordList<BoxGachaItemsDB> boxgacha_items;
  /// The gold for opening the first box, the second, and so on.
  std::vector<WireInt> boxgacha_gambleCost;

  // The gold group.
  double GoldGroupStartTime = 0;
  double GoldGroupEndTime() const { return goldGroupEndTime_; }
  void setGoldGroupTimesAddOne(int id);
  int getGoldGroupJoinTimeById(int id) const;

 protected:
  explicit GachaModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  struct GamblePro {
    int startTime = 0;
    int endTime = 0;
    RecordList<ResourceDB> rewards;
    int price1 = 0;
    int price10 = 0;
    int drawsMade = 0;
    int drawsNeeded = 0;
    Ref<ResourceDB> guaranteed;
  };

  void onGambleActivity(int target, int startTime, int endTime, int counted);
  void onGamblePro(int startTime, int endTime, const std::string& title, const std::string& content,
                   const RecordList<ResourceDB>& rewards, int price1, int price10, int drawsMade,
                   int drawsNeeded, const Ref<ResourceDB>& guaranteed);
  void onLimitGamble(int endTime, int showTime, const RecordList<ResourceDB>& prizes,
                     const RecordList<LimitGambleRewardDB>& rankRewards, const std::string& title,
                     const std::string& content);
  void onLimitGambleFreeDraws(int freeTimes, int readyTime);
  void onLimitGambleScore(int rank, int score);
  void onTradingGacha(const Ref<TradingGachaDB>& gacha, const RecordList<IntInt>& bought);
  void onTurntable(int startTime, int endTime, int showTime, int cost, int pool,
                   const std::string& title, const std::string& content,
                   const RecordList<ResourceInfoDB>& prizes,
                   const RecordList<TurntableRankRewardDB>& rankRewards, int isFree, int poolMax);
  void onBoxGacha(int startTime, int endTime, const RecordList<BoxGachaItemsDB>& items,
                  int refreshCost, const std::vector<WireInt>& costs);
  void onBoxGachaCleared();
  void onGoldGroup(int startTime, int endTime);

  DataManager& hub_;
  std::vector<WireInt> gambleRoleIds_;
  int weakRoleId_ = 0;
  Ref<WonderfulDB> gambleActivity_;
  GamblePro gamblePro_;
  int limitGambelEndTime_ = 0;
  int limitGambelShowTime_ = 0;
  RecordList<LimitGambleRewardDB> limitGambleRankRewards_;
  int limitRank_ = 0;
  int limitScore_ = 0;
  double goldGroupEndTime_ = 0;
};

}  // namespace pelor
