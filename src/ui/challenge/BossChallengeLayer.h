#pragma once

#include <vector>

#include "ui/challenge/Challenges.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameTimeCtl;
class ResLoadingGroup;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::challenge {

class BossIcon;

/// The boss of the day: its figure, the time left until the next boss takes its place at 04:00,
/// the tries left or the cooldown, and the two bosses of the next days. Enter leads to the
/// difficulties. It reads the counter once, when it is built; after a fight it is built again.
/// While no boss is open it shows none, and Enter says that there are no tries.
class BossChallengeLayer : public GameWindows {
 public:
  BossChallengeLayer();
  ~BossChallengeLayer() override;

  /// Empty while no boss is open.
  const ChallengeRow& boss() const { return boss_; }
  const Ref<GameButton>& enterButton() const { return enter_; }
  /// Absent while no boss is open.
  const Ref<GameTimeCtl>& timeLeft() const { return timeLeft_; }
  const Ref<GameTimeCtl>& tries() const { return tries_; }
  const std::vector<Ref<BossIcon>>& coming() const { return coming_; }
  /// Absent until the figure's pack has come.
  const Ref<SpriteButton>& figure() const { return figure_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addCountdowns();
  void showTries();
  void addComing();
  void loadFigure();
  void onFigure(const Ref<ResLoadingGroup>& group);
  void onEnter();
  void showDetails();

  ChallengeRow boss_;
  Ref<GameTimeCtl> timeLeft_;
  Ref<GameTimeCtl> tries_;
  Ref<GameButton> enter_;
  std::vector<Ref<BossIcon>> coming_;
  Ref<SpriteButton> figure_;
  Ref<ResLoadingGroup> loading_;
  int triesLeft_ = 0;
};

}  // namespace pelor::ui::challenge
