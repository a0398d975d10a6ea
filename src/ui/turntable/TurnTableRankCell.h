#pragma once

#include <vector>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class RankBadge;
class TitleLabel;
class TriggeredIcon;
class TurntableRankRewardDB;
}  // namespace pelor

namespace pelor::ui::turntable {

/// A place of the wheel's ranking: a `TurntablePlayerRankDB` holds it, a bare place number leaves
/// it vacant. It shows the place, the holder (or `Vacancy`), the holder's score (or the least score
/// that the place asks), and the first three rewards of the place's reward band. A place that no
/// band covers shows neither a least score nor rewards.
class TurnTableRankCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 90;
  static constexpr int MostRewards = 3;

  TurnTableRankCell();
  ~TurnTableRankCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  const Ref<GameLabel>& rewardsCaption() const { return rewardsCaption_; }
  const std::vector<Ref<TriggeredIcon>>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRewards(const TurntableRankRewardDB* band);

  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<GameLabel> rewardsCaption_;
  std::vector<Ref<TriggeredIcon>> rewards_;
};

}  // namespace pelor::ui::turntable
