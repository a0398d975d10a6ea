#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "ui/toolkit/windows/IGameTabBar.h"

namespace pelor {
class DamageValueRole;
class GameLabel;
class GameTabBar;
}  // namespace pelor

namespace pelor::ui::combatend {

class DamageDetailCell;

/// The damage statistics of the fight just ended: for one side, each hero's damage, damage a second
/// and share, in the order in which they entered. Fights between players have a tab for each side.
///
/// It reads the fight's damage tally once, when it is made, so make it between the end of a fight
/// and the start of the next; without a tally it lists nobody. Pop it up with `popUp`: its close
/// button takes it off the pop-up stack.
class CombatStatistics : public Sprite, public IGameTabBar {
 public:
  static constexpr double Width = 560;

  CombatStatistics();
  ~CombatStatistics() override;

  /// Whether a kind shows both sides.
  static bool hasSides(int sceneType);

  double width() const override { return Width; }
  double height() const override { return tabs_ ? 427 : 383; }

  void changeIndex(int oldIndex, int nowIndex) override;

  /// The rows shown, top to bottom.
  const std::vector<Ref<DamageDetailCell>>& rows() const { return rows_; }
  int shownSide() const { return side_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showSide(int side);

  int sceneType_ = 0;
  double time_ = 0;
  std::vector<Ref<DamageValueRole>> entries_;
  int side_ = 0;
  Ref<GameLabel> sideLabel_;
  Ref<GameTabBar> tabs_;
  std::vector<Ref<DamageDetailCell>> rows_;
};

}  // namespace pelor::ui::combatend
