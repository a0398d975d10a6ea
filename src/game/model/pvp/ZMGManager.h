#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/EntityId.h"
#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"

namespace pelor {

class ZMGGuildDB;
class ZMGGuildInfo;

/// The guild race: guilds sign up, players bet on one, and then the guilds fight along a path.
///
/// Announces `REQUEST_ZMGINFO`, `UPDATE_ZMGGUILDINFO`, `UPDATE_ZMGACTIVIYINFO`, `UPDATE_ZMGMSG` and
/// `BET_ZMGGUILDID`.
class ZMGManager : public ModelManager {
 public:
  // The values of `state`.
  static constexpr int Closed = 0;
  static constexpr int SigningUp = 1;
  static constexpr int Running = 2;

  /// What an inspiration costs in silver, and in gold.
  static constexpr int signInMoneyPrice = 50000;
  static constexpr int signInGlodPrice = 30;

  /// Binds the pushes. Call it once.
  void init();

  int state() const { return state_; }
  /// When the phase ends, in Unix seconds.
  int endTime() const { return endTime_; }
  const std::string& winGuildName() const { return winGuildName_; }
  /// These two follow the clock, ahead of the server's next push.
  bool zmgActivitonIsOpen() const;
  bool isOverBet() const;

  /// Asks to watch the race. `REQUEST_ZMGINFO` follows, or a text box that says why not.
  void registe();
  const RecordList<ZMGGuildInfo>& guildList() const { return guilds_; }
  Ref<ZMGGuildInfo> getGuildDBById(EntityId id) const;
  /// The latest combat message, if there has been one.
  const std::vector<std::string>& zmgMsgList() const { return messages_; }

  /// Places the one bet of the race. The caller checks `isOverBet` and the player's silver. Sends
  /// nothing while a bet is placed or still waits for its answer, whichever screen sent it.
  void ZMGBet(EntityId guildId);
  /// The guild bet on: the empty id without a bet, and none before `registe` has been answered.
  std::optional<EntityId> bitGuildID() const { return betGuild_; }
  int bitGuildMoney() const { return betMoney_; }
  /// The stake in 10,000 silver, and the win in guild currency; none if the player's level has no
  /// row.
  std::optional<int> batPrice() const;
  std::optional<int> betGetReward() const;

  /// Not 0 if the race window offers to sign up.
  int isJoinGuild = 0;

 private:
  void onRegistered(int result, const std::optional<RecordList<ZMGGuildInfo>>& guilds, int join,
                    EntityId betGuild, int betMoney);
  void updateZMGInfo(const RecordList<ZMGGuildDB>& updates);
  void updateZMGActivity(int state, int endTime, const std::string& winGuildName);
  void updateZMGCombatInfo(int promptId, const std::vector<std::string>& arguments);
  bool hasTimeLeft() const;

  int state_ = Closed;
  int endTime_ = 0;
  std::string winGuildName_;
  RecordList<ZMGGuildInfo> guilds_;
  std::optional<EntityId> betGuild_;
  int betMoney_ = 0;
  /// Held by the bet request until it ends, whichever way.
  std::weak_ptr<const void> betInFlight_;
  std::vector<std::string> messages_;
  /// The fight messages without a sheet row that have been traced.
  std::set<int> untoldPrompts_;
};

}  // namespace pelor
