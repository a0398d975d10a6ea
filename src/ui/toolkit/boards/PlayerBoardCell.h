#pragma once

#include <string>

#include "game/records/ActivityRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/rewards/RankBandRewards.h"

namespace pelor {

class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;

/// Where a player board's row puts its columns, what its score is called, and whose reward bands
/// it shows, if any.
struct PlayerBoardLayout {
  double width = 0;
  double headX = 0;
  /// The name's and the score's column; a name wider than `nameWidth` takes a smaller font, and is
  /// cut short with "..." below that.
  double nameX = 0;
  double nameWidth = 0;
  std::string (*scoreTitle)() = nullptr;
  /// Without bands the row shows no rewards.
  RankBandRewards::BandLookup bands = nullptr;
  double rewardsX = 0;
  int mostRewards = 0;
};

/// A player's row of a board, 100 high: the place, the head with the level, the name with its
/// server (green for the player's own row), the score, and what the place wins. A board makes it
/// through a subclass that is made without arguments and hands its layout on.
class PlayerBoardCell : public CellOf<ActivityRankDB> {
 public:
  static constexpr double Height = 100;

  explicit PlayerBoardCell(const PlayerBoardLayout& layout);
  ~PlayerBoardCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  /// Empty for a board without bands.
  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  PlayerBoardLayout layout_;
  Ref<RankBadge> badge_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor
