#pragma once

#include "engine/base/Callback.h"
#include "ui/mines/MineralPaneContent.h"

namespace pelor {
class GameImageButton;
class GameProgressBarImg;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::mines {

/// The own mine's occupation: total earnings, whether a thief is at it, how far the occupation and
/// the steal have run, the slaves' bonus, and the fight against the thief.
class MineralInfoContent : public MineralPaneContent {
 public:
  ~MineralInfoContent() override;

  /// The pane's fight against the thief of the shown mine.
  Callback<void()> combatFun;

  const Ref<TitleLabel>& earnings() const { return earnings_; }
  const Ref<TitleLabel>& state() const { return state_; }
  const Ref<GameProgressBarImg>& occupationBar() const { return occupation_; }
  const Ref<GameProgressBarImg>& stealBar() const { return steal_; }
  const Ref<TitleLabel>& bonus() const { return bonus_; }
  const Ref<GameImageButton>& fightButton() const { return fight_; }

 protected:
  void onCreate() override;
  void showMine() override;
  void onFrame() override;

 private:
  void onFight();

  Ref<TitleLabel> earnings_;
  Ref<TitleLabel> state_;
  Ref<GameProgressBarImg> occupation_;
  Ref<GameProgressBarImg> steal_;
  Ref<TitleLabel> bonus_;
  Ref<GameImageButton> fight_;
};

}  // namespace pelor::ui::mines
