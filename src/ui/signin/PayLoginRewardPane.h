#pragma once

#include "engine/base/Callback.h"
#include "engine/controls/Control.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::signin {

/// The recharge sign-in grid: the event's day rewards, no more than the month has days. The day
/// due is the count of days with a recharge; one claim is sent at a time, also from a grid built
/// again or a window opened again while it waits, and its answer redraws the grid shown then.
/// `refresh` runs after each change, for the window's counter; it is dropped with the pane.
class PayLoginRewardPane : public Control {
 public:
  static constexpr double Width = 670;
  static constexpr double Height = 293;

  explicit PayLoginRewardPane(Callback<void()> refresh) : refresh_(std::move(refresh)) {}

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
