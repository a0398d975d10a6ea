#pragma once

#include "game/records/GuildSpanRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/rewards/RankBandRewards.h"

namespace pelor {

class GameLabel;
class RankBadge;
class TitleLabel;

/// Where a guild board's row puts its columns, and whose reward bands it shows.
struct GuildBoardLayout {
  double width = 0;
  /// The name's column, left of the rewards.
  double nameX = 0;
  double nameWidth = 0;
  double rewardsX = 0;
  RankBandRewards::BandLookup bands = nullptr;
};

/// A row of a guild board, 100 high: the place, the guild's name with its server (green for the
/// player's own guild), its points and what its rank wins, five rewards at most. A long name takes
/// a second line, no more, and the points follow it. A board makes it through a subclass that is
/// made without arguments and hands its layout on.
class GuildBoardCell : public CellOf<GuildSpanRankDB> {
 public:
  static constexpr double Height = 100;
  static constexpr int MostRewards = 5;

  explicit GuildBoardCell(const GuildBoardLayout& layout);
  ~GuildBoardCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  GuildBoardLayout layout_;
  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor
