#pragma once

#include <array>

#include "engine/controls/Control.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class EnterCombatBase;
class ExpeditionIcon;
class GameButton;
}  // namespace pelor

namespace pelor::ui::expedition {

/// One of the time rift's three team slots: the five heroes of the team saved in it with the
/// wounds they carry in the rift, and a button. In editing mode the button opens the formation
/// window on the slot's heroes, without the heroes of the other teams, and saves the five chosen;
/// in fight mode it picks the team to fight with, if all three teams are complete and one of its
/// heroes still stands.
///
/// Events: `GameEvent::TEAMSTARTCOMBAT` with the slot's index, in fight mode.
class TeamCell : public Control {
 public:
  static constexpr double Width = 580;
  static constexpr double Height = 100;

  TeamCell(int type, int index, bool isFight);
  ~TeamCell() override;

  int index() const { return index_; }
  const Ref<GameButton>& button() const { return button_; }
  const std::array<Ref<ExpeditionIcon>, 5>& icons() const { return icons_; }
  /// Shows the slot's saved team again.
  void refresh();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onButton();
  void editTeam();
  bool saveTeam(const Ref<EnterCombatBase>& request);
  void pickTeam();

  int type_;
  int index_;
  bool isFight_;
  std::array<Ref<ExpeditionIcon>, 5> icons_;
  Ref<GameButton> button_;
  InFlight saving_;
};

}  // namespace pelor::ui::expedition
