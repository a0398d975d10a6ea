#pragma once

#include "ui/signin/SignInGrid.h"

namespace pelor {
class Event;
}  // namespace pelor

namespace pelor::ui::signin {

/// The monthly sign-in grid: a day for each day of the month, as many as the sheet has. The n-th
/// claim of the month takes day n, whatever the date.
class LoginRewardPane : public SignInGrid {
 public:
  explicit LoginRewardPane(Callback<void()> refresh);

  /// The featured hero's soul stone while the sign-in features one, else 0.
  static int featuredSoulStone();

 protected:
  void onCreate() override;

 private:
  void onClaim(Event& event);
};

}  // namespace pelor::ui::signin
