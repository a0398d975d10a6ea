#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::climb {

class ClimbRankCell;

/// The tower's ranking, popped up modal from the tower: the list that the server sends, in its
/// order and length, and under it the player's own line with the place the server gives, for a
/// player who has passed a level of the tower. It asks as it is built; a late reply fills a pane
/// that has gone no more.
class ClimbRankPane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  ClimbRankPane();
  ~ClimbRankPane() override;

  const Ref<GameList>& list() const { return list_; }
  /// Null for a player who has passed no level.
  const Ref<ClimbRankCell>& ownCell() const { return own_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
  Ref<ClimbRankCell> own_;
};

}  // namespace pelor::ui::climb
