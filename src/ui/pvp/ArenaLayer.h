#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ArenaPlayerDB;
class GameButton;
class GameLabel;
class GameTimeCtl;
class ImageNumbers;
class ResPane;
class RoleIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class ArenaPlayerPane;

/// The arena: the player's defence with its score, the rank, the opponents that the server
/// offers, the challenges left, and one action that buys challenges, skips the wait after a
/// challenge, or asks for other opponents. Buttons lead to the ranking, the rules, the fight log
/// and the arena's shop.
///
/// The server's answers are kept in the model: the opponents outlive the window until it is
/// closed or a challenge starts, so a window rebuilt after the shop or the defence's formation
/// asks nothing. A reply that comes after the window has gone still writes the model and says
/// what it brought; only the drawing is left out. Each action sends once until its reply.
class ArenaLayer : public GameWindows {
 public:
  /// The modes of the action button.
  static constexpr int BuyTimes = 1;
  static constexpr int ChangePlayer = 2;
  static constexpr int FastCooling = 3;
  static constexpr int DailyChallenges = 5;
  static constexpr int Price = 50;

  ArenaLayer();
  ~ArenaLayer() override;

  /// Clears the kept opponents, then follows the way back.
  void close() override;

  /// The mode of the action button.
  int mode() const { return mode_; }
  int rank() const { return rank_; }
  const Ref<GameButton>& actionButton() const { return action_; }
  const Ref<GameButton>& rulesButton() const { return rules_; }
  const Ref<GameButton>& logButton() const { return log_; }
  const std::vector<Ref<ArenaPlayerPane>>& cards() const { return cards_; }
  /// Left to right: the heroes first, then the empty slots.
  const std::vector<Ref<RoleIcon>>& defence() const { return defence_; }
  const Ref<TitleLabel>& countLine() const { return countLine_; }
  /// The line naming the next refresh, shown in place of the count line when no fights are left.
  const Ref<GameLabel>& waitLine() const { return waitLine_; }
  const Ref<TitleLabel>& scoreLine() const { return scoreLine_; }

  /// The challenge of the card of that rank.
  void paneClick(int rank);

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void showDefence();
  void updateConbatTimesHandler();
  void updateCurrentState();
  void setMode(int mode);
  void updateClickHandler();
  void buyTimes();
  void sendPurchase();
  void fastCooling();
  void sendReset();
  void changePlayers();
  void handle_RequestArenaInfo_callback(int rank, const RecordList<ArenaPlayerDB>& players,
                                        bool hasList);
  void openLog();
  void showLogDot();

  int rank_ = 0;
  int mode_ = ChangePlayer;
  Ref<TitleLabel> scoreLine_;
  std::vector<Ref<RoleIcon>> defence_;
  Ref<ImageNumbers> rankDigits_;
  Ref<GameButton> rules_;
  Ref<GameButton> log_;
  Ref<TitleLabel> countLine_;
  Ref<GameLabel> waitLine_;
  Ref<GameButton> action_;
  Ref<ResPane> price_;
  Ref<GameTimeCtl> countdown_;
  Ref<Sprite> cardRow_;
  std::vector<Ref<ArenaPlayerPane>> cards_;
  InFlight buying_;
  InFlight resetting_;
  InFlight asking_;
};

}  // namespace pelor::ui::pvp
