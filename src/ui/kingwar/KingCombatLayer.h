#pragma once

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class DisplayObject;
class EnterCombatBase;
class GameButton;
class GameLabel;
class GameTimeCtlSelf;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The king war's main window: the phase of the month with its texts and countdown, and the ways
/// to registration, the knockout teams, the auditions, the bracket or the final, the war shop and
/// the rules. It reckons the phase from the device's clock at each refresh only, and asks the
/// server for the player's teams once per opening. Closing it leads back to the PvP hall.
class KingCombatLayer : public GameWindows {
 public:
  static constexpr double Width = 746;
  static constexpr double Height = 439;

  KingCombatLayer();
  ~KingCombatLayer() override;

  void close() override;

  const Ref<GameLabel>& phaseTitle() const { return phase_; }
  const Ref<GameTimeCtlSelf>& timeLine() const { return time_; }
  const Ref<GameLabel>& message() const { return message_; }
  const Ref<GameButton>& actionButton() const { return action_; }
  const Ref<GameButton>& formationButton() const { return formation_; }
  const Ref<GameButton>& shopButton() const { return shop_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void refresh();
  void onTeams(int result, int canformation, const std::optional<RecordList<CombatConfigDB>>& team,
               int cangetRankReward);
  void onAction();
  void onFormation();
  bool apply(const Ref<EnterCombatBase>& request);
  /// Pops `popUp` up over the window.

  /// The result of the last teams reply: 2 while the war is closed to the player.
  int _combatInfostate = 0;
  /// 1 while the player may set king-war teams.
  int _canformation = 0;

  Ref<GameLabel> phase_;
  Ref<GameTimeCtlSelf> time_;
  Ref<GameLabel> message_;
  Ref<GameButton> shop_;
  Ref<GameButton> action_;
  Ref<GameButton> formation_;
};

}  // namespace pelor::ui::kingwar
