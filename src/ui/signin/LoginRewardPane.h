#pragma once

#include "engine/base/Callback.h"
#include "engine/controls/Control.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::signin {

/// The monthly sign-in grid: a day for each day of the month, as many as the sheet has. The n-th
/// claim of the month takes day n, whatever the date, and one claim is sent at a time, also from a
/// grid built again or a window opened again while it waits; its answer redraws the grid shown
/// then. `refresh` runs after each change, for the window's counter; it is dropped with the pane.
class LoginRewardPane : public Control {
 public:
  static constexpr double Width = 670;
  static constexpr double Height = 293;

  explicit LoginRewardPane(Callback<void()> refresh) : refresh_(std::move(refresh)) {}

  /// The featured hero's soul stone while the sign-in features one, else 0.
  static int featuredSoulStone();

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onClaim(Event& event);
  void redraw(int index);
  /// Redraws the day at `index` and the counter of the grid of this kind shown now, if any.
  static void redrawShown(int index);

  Callback<void()> refresh_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::signin
