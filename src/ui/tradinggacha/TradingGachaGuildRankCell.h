#pragma once

#include "game/records/GuildSpanRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class RankBadge;
class RankBandRewards;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// A row of the trading gacha's guild board, 560 by 100: the place, the guild's name with its
/// server (green for the player's own guild), its score and what the place wins, five rewards at
/// most.
class TradingGachaGuildRankCell : public CellOf<GuildSpanRankDB> {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 100;
  static constexpr int MostRewards = 5;

  ~TradingGachaGuildRankCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor::ui::tradinggacha
