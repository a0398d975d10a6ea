#pragma once

#include "game/records/ObjBase.h"
#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor {
class GameLabel;
class ImageNumbers;
}  // namespace pelor

namespace pelor::ui::activitygroup {

/// The pane of the group that returns half of today's recharged gold tomorrow: today's amount (the
/// group's value), tomorrow's in digit pictures, and a way to the recharge window. Both figures
/// follow the group's value as the server changes it, so that a purchase shows at once.
class ActivityGroupTypeRechargeReturn : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

  /// Half of today's amount, cut to a whole number; 0 for none.
  static int returnedTomorrow(int rechargedToday);

 protected:
  void onCreate() override;

 private:
  void drawAmounts();

  Ref<ActivityGroupDB> group_;
  Ref<GameLabel> today_;
  Ref<ImageNumbers> tomorrow_;
};

}  // namespace pelor::ui::activitygroup
