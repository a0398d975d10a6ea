#pragma once

#include <vector>

#include "ui/expedition/RunMode.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class GameButton;
class GameImageButton;
class GameLabel;
class ResourceDB;
class ScrollContainer;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::expedition {

class ExpedititonBg;
class ExpeditionButton;

/// What the expedition's and the time rift's windows share: the map of stages that scrolls
/// sideways, the stage buttons up to the stage to fight, the enemy pane that a live marker opens,
/// the boxes, and a top bar with the resets left, the reset button and the rules.
///
/// The window keeps nothing of the run: it is built anew at each opening, also after each fight,
/// and draws the level manager's state, fetched once per game entry. A box's or a reset's reply
/// that comes after the window has gone still changes the model, and nothing on screen. One reset
/// is out at a time.
class StageRunLayer : public GameWindows {
 public:
  static constexpr double MapHeight = 605;
  /// The farthest the map scrolls: its width less the design width, and one more.
  static constexpr double MaxScroll = 1598;

  ~StageRunLayer() override;

  const RunMode& mode() const { return mode_; }

  /// Redraws from the run; `scroll` brings the stage to fight into view.
  void updata(bool scroll = false);

  // For tests and random play.
  const std::vector<Ref<ExpeditionButton>>& buttons() const { return buttons_; }
  Ref<ExpeditionButton> marker(int stage) const;
  Ref<ExpeditionButton> box(int stage) const;
  const Ref<ScrollContainer>& map() const { return map_; }
  const Ref<TitleLabel>& resetCount() const { return resetCount_; }
  const Ref<GameButton>& resetButton() const { return resetButton_; }
  const Ref<GameLabel>& resetWarning() const { return resetWarning_; }
  const Ref<GameButton>& rulesButton() const { return rulesButton_; }
  bool isBuilt() const { return isBuilt_; }

 protected:
  explicit StageRunLayer(const RunMode& mode);

  void initialize() override;
  void onDispose() override;

  /// The mode's own controls of the top bar, from `x` on; returns where the rules button goes.
  virtual double addBarControls(double x, double y) = 0;
  /// The mode's own part of a refresh.
  virtual void refreshBar() {}
  virtual Ref<ExpeditionButton> makeButton(int type) const = 0;
  /// The enemy pane's start.
  virtual void startFight() = 0;
  /// The box's clip has played: shows what it held.
  virtual void showBox(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) = 0;
  /// The server's new day has cleared the resets used.
  virtual void onResetTimesCleared();

  /// The rewards pop-up; the box can be tapped again and the chain is redrawn; then a reveal for
  /// each hero among the rewards.
  void showRewards(ExpeditionButton& box, const RecordList<ResourceDB>& rewards);
  /// The buttons' shared refresh: count, warning and the reset button's lock.
  void refreshResets();

 private:
  void build();
  void buildChain();
  void placeResetLines();
  void onPack(const Ref<AnimationPack>& pack);
  void onScroll();
  void onStageTap(ExpeditionButton& button, const RunMode::Stage& stage, int type);
  void showEnemies();
  void openBox(ExpeditionButton& box);
  void onReset();
  void confirmReset(bool confirmed);
  void showRules();

  const RunMode& mode_;
  Ref<ScrollContainer> map_;
  Ref<ExpedititonBg> background_;
  Ref<AnimationPack> pack_;
  Ref<DisplayObject> bar_;
  Ref<TitleLabel> resetCount_;
  Ref<GameButton> resetButton_;
  Ref<GameLabel> resetWarning_;
  Ref<GameButton> rulesButton_;
  std::vector<Ref<ExpeditionButton>> buttons_;
  /// The box whose opening plays, and what it held.
  Weak<ExpeditionButton> opening_;
  RecordList<ResourceDB> rewards_;
  InFlight resetting_;
  bool isBuilt_ = false;
};

}  // namespace pelor::ui::expedition
