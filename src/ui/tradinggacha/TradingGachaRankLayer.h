#pragma once

#include "game/model/common/RecordLists.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ActivityRankDB;
class GameLabel;
class GameList;
class GuildSpanRankDB;
class RankBadge;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// The boards of the trading gacha: the players, or the guilds, by the event's score, each row with
/// what its place wins; beside the list, the player's own place and score. Only a board that the
/// event rewards can be chosen; the other tab tells so and keeps the selection.
///
/// It opens on the players' board when that has rewards, else on the guilds'; without either, or
/// before the event has been told, it asks for nothing. Every selection asks the server again,
/// behind the loading overlay, which holds every tap until the reply or the loss of the link. A
/// refused board leaves the list and the side panel as they were.
class TradingGachaRankLayer : public GameWindows {
 public:
  enum Tab { Players = 0, Guilds = 1 };

  static constexpr double Width = 800;
  static constexpr double Height = 430;

  TradingGachaRankLayer();
  ~TradingGachaRankLayer() override;

  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

  /// -1 until a board has been asked for.
  int selectedTab() const { return selected_; }
  const Ref<GameList>& list() const { return list_; }
  const Ref<RankBadge>& ownBadge() const { return ownBadge_; }
  const Ref<GameLabel>& myScore() const { return myScore_; }

 protected:
  void initialize() override;

 private:
  void ask(int tab);
  void onPlayers(int result, RecordList<ActivityRankDB> rows, int score);
  void onGuilds(int result, RecordList<GuildSpanRankDB> rows, int score);
  void showOwn(int rank, int score);

  Ref<GameList> list_;
  Ref<RankBadge> ownBadge_;
  Ref<GameLabel> myScoreTitle_;
  Ref<GameLabel> myScore_;
  int selected_ = -1;
};

}  // namespace pelor::ui::tradinggacha
