#pragma once

#include "ui/expedition/StageRunLayer.h"

namespace pelor::ui::expedition {

/// The time rift: fifteen stages fought by three teams of five built beforehand, which the teams
/// button edits until the run begins. A fight goes straight to the director with the team picked;
/// the boxes of stages 5, 10 and 15 open with reveals of their own. Two resets a day.
class TimeRiftLayer : public StageRunLayer {
 public:
  static constexpr int Teams = 3;
  static constexpr int MoneyBox = 5;
  static constexpr int LifeBox = 10;
  static constexpr int ItemBox = 15;

  TimeRiftLayer();
  ~TimeRiftLayer() override;

  const Ref<GameButton>& teamsButton() const { return teamsButton_; }

 protected:
  double addBarControls(double x, double y) override;
  void refreshBar() override;
  Ref<ExpeditionButton> makeButton(int type) const override;
  void startFight() override;
  void showBox(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) override;
  void onResetTimesCleared() override;
  void onDispose() override;

 private:
  void editTeams();
  void fightWith(int index);

  Ref<GameButton> teamsButton_;
};

}  // namespace pelor::ui::expedition
