#pragma once

#include "game/records/AvatarShape.h"
#include "game/records/base/PlayerBase.h"

namespace pelor {

class AcceptedQuestDB;

/// The signed-in player. It announces nothing: whoever changes a field raises the event.
class Player : public PlayerBase {
 public:
  static constexpr int PlayerMaxLevel = 120;
  /// The bag slots that every player has.
  static constexpr int initSize = 32;

  // Bits of `PlayerState`.
  static constexpr int PlayerState_OpeningDramaCombat = 2;  ///< has been played
  static constexpr int PlayerState_InviteCode = 32;         ///< one has been submitted

  // Bits of `ClientFirstState`. The last four switch their feature off when they are set.
  static constexpr int firstState_HiddenLaevelWin = 1;
  static constexpr int firstState_FormationTargetRole = 2;
  static constexpr int firstState_SoundIsEnabled = 4;
  static constexpr int firstState_PushFullPower = 8;
  static constexpr int firstState_PushGetPower = 16;
  static constexpr int firstState_PushFullSpellPoint = 32;

  // Bits of `FirstState`.
  static constexpr int Player_FirstState_GamblePartner_OnceMoney = 1;
  static constexpr int Player_FirstState_GamblePartner_FreeGold = 2;
  static constexpr int Player_FirstState_GamblePartner_Gold = 4;

  int shape() const { return avatarShape(Sex); }
  /// Throws `Error` if the level has no row.
  int maxPower() const;
  int bagSize() const;
  /// `Name`, with the number of its server in front.
  std::string playerName() const;

  void setPlayerState(int bit, bool on);
  bool getPlayerState(int bit) const { return (PlayerState & bit) != 0; }
  /// These two work on `ClientFirstState`.
  void setFirstState(int bit, bool on);
  bool getFirstState(int bit) const { return (ClientFirstState & bit) != 0; }
  /// These two work on `FirstState`.
  void setPlayer_FirstState(int bit, bool on);
  bool getPlayer_FirstState(int bit) const { return (FirstState & bit) != 0; }

  /// The heroes of all ladder teams, in order.
  std::vector<int> ladderTeamIdList() const;

  /// Starts both bonus vectors again, with `length` zeros each. The property screen adds them to a
  /// hero's properties; a sheet row that names a property beyond them throws `Error`.
  void initializeProp(int length);
  const std::vector<int>& achievementProp() const { return achievementProp_; }
  /// Adds the bonus of an achievement box, unless it is counted already.
  void addPropByachievementBoxId(int id);
  const std::vector<int>& designationProp() const { return designationProp_; }
  /// Makes `designationProp` the bonus of the designation worn.
  void refeashDesignationProp();

  // Not on the wire.
  int GuildLevel = 0;
  /// Sign-ins of this month.
  WireInt SignInTimes;
  /// Whether the player has signed in today.
  bool isSignIn = false;
  std::string serverName;
  RecordList<AcceptedQuestDB> AcceptedQuests;
  RecordList<AcceptedQuestDB> AcceptableQuests;

 private:
  std::vector<int> achievementProp_;
  std::vector<int> designationProp_;
  std::vector<int> countedBoxIds_;
};

}  // namespace pelor
