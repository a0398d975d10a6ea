#pragma once

#include "game/records/ArenaPlayerDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class ArenaTriggeredSprite;
class RankRewardLine;

/// A row of the arena's ranking: the place, a head that shows the player's defence, the name
/// (green for the player's own row), the combat power and the daily reward of the rank.
class ArenaRankCell : public CellOf<ArenaPlayerDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<ArenaTriggeredSprite>& head() const { return head_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<RankRewardLine>& reward() const { return reward_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> badge_;
  Ref<ArenaTriggeredSprite> head_;
  Ref<PlayerIcon> portrait_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> power_;
  Ref<RankRewardLine> reward_;
};

}  // namespace pelor::ui::pvp
