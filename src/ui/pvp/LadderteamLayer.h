#pragma once

#include <array>
#include <map>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The team ladder: a row for each of the player's teams, and one to form the next while another
/// may still be formed; when the next rewards are paid; the ranking, the tiers, the log and the
/// arena's shop. It shows the teams as they were when it opened, and is opened anew whenever they
/// change on the client's side. A team that rose exactly one tier since the window was last built
/// in this run pops the tier's climb.
class LadderteamLayer : public GameWindows {
 public:
  /// The player level that opens each team; as many as a player may keep.
  static constexpr std::array<int, 3> OPENLEVEL = {0, 60, 70};
  /// The tier of each team, by its place, as the window saw it last; kept for the program's run.
  static inline std::map<std::size_t, int> LADDERTEAM_LOCATION;

  LadderteamLayer();
  ~LadderteamLayer() override;

  /// A row index scrolls the list to it.
  void setData(Value data) override;
  /// Follows the way back, or else opens the PvP hall.
  void close() override;

  /// The text of the next reward: empty before the first grant time, and for one well past.
  static std::string nextRewardText(double grantTime, double now);

  const Ref<GameList>& list() const { return list_; }
  const Ref<TitleLabel>& nextReward() const { return nextReward_; }
  /// The tier whose climb popped at this opening, or 0.
  int tierUp() const { return tierUp_; }

 protected:
  void initialize() override;

 private:
  void scrollTo(int row);

  Ref<GameList> list_;
  Ref<TitleLabel> nextReward_;
  int tierUp_ = 0;
};

}  // namespace pelor::ui::pvp
