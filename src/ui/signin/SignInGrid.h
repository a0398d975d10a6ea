#pragma once

#include "engine/base/Callback.h"
#include "engine/controls/Control.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::signin {

/// A grid of a sign-in's days, 670 by 293, which a subclass fills with its cells. One claim of a
/// kind of grid is sent at a time, also from a grid built again or a window opened again while it
/// waits; its answer redraws the day in the grid of that kind shown then. `refresh` runs after
/// each change, for the window's counter; it is dropped with the pane.
class SignInGrid : public Control {
 public:
  static constexpr double Width = 670;
  static constexpr double Height = 293;

  /// What the grids of one kind share: the claim in flight, and the grid shown now. Both outlive
  /// the window, so that a grid built again, or a window opened again, while a claim waits cannot
  /// send it a second time.
  struct Claim {
    InFlight inFlight;
    Weak<SignInGrid> shown;
  };

  const Ref<GameList>& list() const { return list_; }

 protected:
  /// `claim` is the kind's, and lives as long as the process.
  SignInGrid(Callback<void()> refresh, Claim& claim)
      : refresh_(std::move(refresh)), claim_(claim) {}

  /// Makes the list, without rows, and makes this the grid shown.
  void onCreate() override;
  void onDispose() override;

  InFlight& inFlight() { return claim_.inFlight; }
  void refresh() { refresh_(); }
  /// Redraws the day at `index` and the counter of the grid of this kind shown now, if any.
  static void redrawShown(Claim& claim, int index);

 private:
  void redraw(int index);

  Callback<void()> refresh_;
  Claim& claim_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::signin
