#pragma once

#include <string>

#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class DailyQuestDB;
class GameList;
class GuildRechargePlayerDB;

/// A member's share of a quest's target, in percent with at most two decimals: "33.33%". It may
/// pass 100; a target of 0 or less gives "0%".
std::string rechargeShare(int recharged, int target);

/// The members of the player's guild by the gold that they recharged for a daily quest of the
/// guild's recharge, as the server orders them, each with a share of the quest's target. It asks
/// for the ranking when it is made; a refusal or an empty answer leaves the list empty.
class GuildRechargeRank : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  explicit GuildRechargeRank(Ref<DailyQuestDB> quest);
  ~GuildRechargeRank() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<DailyQuestDB> quest_;
  Ref<GameList> list_;
  InFlight asking_;
};

}  // namespace pelor
