#pragma once

#include <vector>

#include "game/records/LadderTeam.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DelayedCall;
class GameButton;
class GameLabel;
class Image;
class ImageNumbers;
class RoleIcon;
class Sprite;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class LadderTeamEffect;

/// A row of the ladder window: a team with its tier, points, streak, heroes and fights left and a
/// button that matches it, counting its rest down; or, for a team still to be formed (no heroes),
/// a button that forms one. A team just formed stays hidden until its effect has flown its heroes
/// in, which starts when the list scrolls.
class LadderteamCell : public CellOf<LadderTeam> {
 public:
  static constexpr double Width = 710;
  static constexpr double Height = 110;

  /// Highest stance priority first; ids of 0 or less, and heroes that the sheets lack, last.
  static void sortRoles(LadderTeam& team);

  const Ref<GameButton>& matchButton() const { return match_; }
  const Ref<GameButton>& newTeamButton() const { return newTeam_; }
  const Ref<TitleLabel>& remaining() const { return remaining_; }
  const std::vector<Ref<RoleIcon>>& heroes() const { return heroes_; }
  bool isCountingDown() const { return static_cast<bool>(tick_); }
  const Ref<LadderTeamEffect>& effect() const { return effect_; }

 protected:
  void initialize() override;
  void commitData() override;
  void owner_scrollHandler() override;
  void onDispose() override;

 private:
  void showEmpty();
  void showTeam();
  void onTick();
  void newTeam();
  void matchTeam();
  void startEffect();
  double heroLine() const;

  Ref<Sprite> face_;
  Ref<GameButton> match_;
  Ref<GameButton> newTeam_;
  Ref<TitleLabel> remaining_;
  std::vector<Ref<RoleIcon>> heroes_;
  Ref<DelayedCall> tick_;
  Ref<LadderTeamEffect> effect_;
};

}  // namespace pelor::ui::pvp
