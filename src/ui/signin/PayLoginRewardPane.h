#pragma once

#include "ui/signin/SignInGrid.h"

namespace pelor {
class Event;
}  // namespace pelor

namespace pelor::ui::signin {

/// The recharge sign-in grid: the event's day rewards, no more than the month has days. The day
/// due is the count of days with a recharge.
class PayLoginRewardPane : public SignInGrid {
 public:
  explicit PayLoginRewardPane(Callback<void()> refresh);

 protected:
  void onCreate() override;

 private:
  void onClaim(Event& event);
};

}  // namespace pelor::ui::signin
