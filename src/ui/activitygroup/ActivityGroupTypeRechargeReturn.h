#pragma once

#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor::ui::activitygroup {

/// The pane of the group that returns half of today's recharged gold tomorrow: today's amount (the
/// group's value), tomorrow's in digit pictures, and a way to the recharge window.
class ActivityGroupTypeRechargeReturn : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

  /// Half of today's amount, cut to a whole number; 0 for none.
  static int returnedTomorrow(int rechargedToday);
};

}  // namespace pelor::ui::activitygroup
