#pragma once

#include "game/records/ActivityRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::achievement {

/// One player of the ranking of achievement points: place, head, name and points.
class AchievementRankCell : public CellOf<ActivityRankDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> rank_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
};

}  // namespace pelor::ui::achievement
