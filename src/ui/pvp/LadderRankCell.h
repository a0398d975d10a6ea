#pragma once

#include "game/records/LadderPlayerTeam.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
class PlayerIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class ArenaTriggeredSprite;

/// A line of the ladder's ranking: the tier, a head that shows the team's heroes, the name, the
/// team's number, its combat power, points and streak. It carries no place number.
class LadderRankCell : public CellOf<LadderPlayerTeam> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;

  const Ref<ArenaTriggeredSprite>& head() const { return head_; }
  const Ref<GameLabel>& team() const { return team_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<Image> tier_;
  Ref<ArenaTriggeredSprite> head_;
  Ref<PlayerIcon> portrait_;
  Ref<GameLabel> name_;
  Ref<GameLabel> team_;
  Ref<TitleLabel> power_;
  Ref<TitleLabel> points_;
  Ref<TitleLabel> streak_;
};

}  // namespace pelor::ui::pvp
