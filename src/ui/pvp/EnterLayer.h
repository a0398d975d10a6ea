#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameImageButton;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The PvP hall: a picture for each player-against-player mode open to the player, the arena
/// always, then the king's war and the team ladder. Which are open is decided as it is made.
class EnterLayer : public GameWindows {
 public:
  static constexpr double EntryWidth = 210;

  EnterLayer();
  ~EnterLayer() override;

  /// Left to right.
  const std::vector<Ref<GameImageButton>>& entries() const { return entries_; }

 protected:
  void initialize() override;

 private:
  EnterLayer(bool kingWar, bool ladder);

  bool hasKingWar_;
  bool hasLadder_;
  std::vector<Ref<GameImageButton>> entries_;
};

}  // namespace pelor::ui::pvp
