#pragma once

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::task {

/// The main-line quests that the player has accepted, with their rewards and progress. A finished
/// one is claimed here; an unfinished one leads towards its goal.
///
/// The list is made once: a claim puts the next quest in the claimed one's place, and other changes
/// show at the next opening. Without a task to show, a line says that none is left.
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
  void sayIfNoneLeft();

  Ref<GameList> list_;
  Ref<GameLabel> noneLeft_;
  /// Rows are reused, and a row that shows the quest again gives its button back.
  InFlight claiming_;
};

}  // namespace pelor::ui::task
