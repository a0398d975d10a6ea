#pragma once

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::task {

/// The main-line quests that the player has accepted, with their rewards and progress. A finished
/// one is claimed here; an unfinished one leads towards its goal.
///
/// The list is made once: a claim puts the next quest in the claimed one's place, and other changes
/// show at the next opening.
class TaskLayer : public GameWindows {
 public:
  TaskLayer() : GameWindows(730, 330) {}

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onClaim(Event& event);
  /// The first entry of the list with the quest, or -1.
  int placeOf(int questId) const;

  Ref<GameList> list_;
  /// Rows are reused, and a row that shows the quest again gives its button back.
  InFlight claiming_;
};

}  // namespace pelor::ui::task
