#pragma once

#include <optional>

#include "game/model/common/RecordLists.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ActivityRankDB;
class GameButton;
class GameLabel;
class GameList;
class GameTimeCtlSelf;
class GuildSpanRankDB;
}  // namespace pelor

namespace pelor::ui::ranks {

/// The boards that span all servers, one a tab: the combat score of the best five heroes, always
/// open, and the player and guild boards of the cross-server ranking while its gate admits them.
/// Beside the list, the player's own score for the board; above it, while a ranking board shows,
/// its rules and the time left until the ranking ends.
///
/// Every selection asks the server again, behind the loading overlay, which holds every tap (the
/// close button's too) until the reply or the loss of the link. A refused board shows empty. A
/// reply for a tab that is no longer selected changes nothing.
class SpanRankLayer : public GameWindows {
 public:
  enum Tab { Combat = 0, Player = 1, Guild = 2 };

  SpanRankLayer();
  ~SpanRankLayer() override;

  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

  int selectedTab() const { return selected_; }
  const Ref<GameList>& list() const { return list_; }
  const Ref<GameLabel>& myScoreTitle() const { return myScoreTitle_; }
  const Ref<GameLabel>& myScore() const { return myScore_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  const Ref<GameButton>& rulesButton() const { return rulesButton_; }

 protected:
  void initialize() override;

 private:
  void onCombatBoard(int result, RecordList<ActivityRankDB> rows);
  void onPlayerBoard(int result, RecordList<ActivityRankDB> rows, int score);
  void onGuildBoard(int result, RecordList<GuildSpanRankDB> rows, int score);
  /// Empties the list and the own score, for a refused board.
  void showNothing();
  void showMyScore(const std::string& title, int score);
  void showHeader(bool shown);
  void countTo(double end);

  Ref<GameList> list_;
  Ref<GameLabel> myScoreTitle_;
  Ref<GameLabel> myScore_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameButton> rulesButton_;
  int selected_ = -1;
  /// The end to which the countdown runs, once a reply has set one.
  std::optional<double> countdownEnd_;
};

}  // namespace pelor::ui::ranks
