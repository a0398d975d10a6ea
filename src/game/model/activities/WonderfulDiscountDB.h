#pragma once

#include "engine/base/Ref.h"
#include "game/model/activities/WonderfulEntry.h"

namespace pelor {

class DiscountActionDB;

/// A discount action as an entry of the timed-event list. An action that the list has no kind for,
/// such as those of the guild shop, has the `type` 0.
class WonderfulDiscountDB : public WonderfulEntry {
 public:
  explicit WonderfulDiscountDB(Ref<DiscountActionDB> action);

  const Ref<DiscountActionDB>& discountDB() const { return action_; }
  /// Never throws.
  Row<SheetActivityConfigData> activityConfig() const override;

 private:
  Ref<DiscountActionDB> action_;
};

}  // namespace pelor
