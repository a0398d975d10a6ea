#pragma once

#include <array>

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor::ui::expedition {

class TeamCell;

/// The time rift's three teams, to build them before the run begins or to pick the one that
/// fights. Picking one closes the pop-up.
///
/// Events: `GameEvent::TEAMSTARTCOMBAT` with the index of the team picked.
class TimeRiftCreateTeam : public DialogFrame {
 public:
  static constexpr int CREATETEAM_TIMERIFT = 1;
  static constexpr double Width = 648;
  static constexpr double Height = 442;

  TimeRiftCreateTeam(int type, bool isFight);
  ~TimeRiftCreateTeam() override;

  bool isFight() const { return isFight_; }
  const std::array<Ref<TeamCell>, 3>& rows() const { return rows_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  int type_;
  bool isFight_;
  std::array<Ref<TeamCell>, 3> rows_;
};

}  // namespace pelor::ui::expedition
