#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/WireInt.h"
#include "game/model/hub/Topic.h"

namespace pelor {

/// The player record with its currencies, levels and flags, the server's settings, and the other
/// players in the hall. A topic of `DataManager`.
class PlayerModel {
 public:
  /// Absent until the game is entered. What reads it throws `Error` until then.
  Ref<Player> player() const { return player_; }
  /// The server's value, as it came: a count or a walk says its bound.
  WireInt playerLevel() const;
  /// The VIP level in force: the limited one while `isLimitVip`. The server's value, as it came.
  WireInt playerVipLevel() const;
  /// Whether a player who is no VIP has a VIP level for a time.
  bool isLimitVip() const;

  /// Changes one of the `Player::firstState_*` bits, here and on the server.
  void UpdateClientFirstState(int bit, bool on);
  /// Counts one more reward of the newbie book as taken.
  void updataNewbieBookId();

  /// A percentage that the server has set, as a factor. 1 if it has set none.
  double getActionSettings(const std::string& key) const;

  /// Hands over the players to show in the hall: at once, if they were asked for lately.
  void getCityPlayers(Callback<void(const RecordList<CityPlayerDB>&)> callback);

  /// `Common::now` at the last bug report.
  std::optional<double> lastSendBugTime;

 protected:
  explicit PlayerModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);
  void install(const Ref<Player>& player);

 private:
  void bindCurrencies(CppServerAPI& rpc);
  void onGold(int value, int reason);
  void onPower(int value, int updateTime);
  void onLifeScore(int score);
  void onExp(int level, int exp);
  void onVipLevel(int level);
  void onVipExp(int exp);
  void onLimitVipLevel(int level, int endTime);
  void onMountLevel(int level, int luck);
  void onBoughtMoneyTimes(int times);
  void onBoughtPowerTimes(int times);
  void onSpellPointPurchases(int count);
  void onPlayerState(int bit, int value);
  void onCombatConfig(int index, const Ref<CombatConfigDB>& config);
  void onPlayerEquipment(const Ref<PlayerEquipmentDB>& equipment);
  void onSetting(const std::string& key, const std::string& value);

  DataManager& hub_;
  Ref<Player> player_;
  std::map<std::string, std::string> actionSettings_;
  std::optional<RecordList<CityPlayerDB>> cityPlayers_;
  std::int64_t cityPlayersAskedAt_ = 0;
};

}  // namespace pelor
