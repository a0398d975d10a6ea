#pragma once

#include "game/records/ActivityRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class RankBandRewards;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// A row of the trading gacha's player board, 560 by 100: the place, the head with the level, the
/// name with its server (green for the player's own row), the score and what the place wins, four
/// rewards at most.
class TandingGachaRankCell : public CellOf<ActivityRankDB> {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 100;
  static constexpr int MostRewards = 4;

  ~TandingGachaRankCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> badge_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor::ui::tradinggacha
