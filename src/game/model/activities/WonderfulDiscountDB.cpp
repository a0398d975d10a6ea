/*
 * Wraps a discount action as a list entry whose type is fixed at construction; type 0 is looked up
 * here too, where the base class throws.
 */
#include "game/model/activities/WonderfulDiscountDB.h"

#include "game/data/common/DiscountActions.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/records/DiscountActionDB.h"

namespace pelor {

WonderfulDiscountDB::WonderfulDiscountDB(Ref<DiscountActionDB> action)
    : action_(std::move(action)) {
  // Reads `action_` because `action` has already been moved from.
  type = Common::getdiscountTypeByActionId(action_->ActionId);
}

Row<SheetActivityConfigData> WonderfulDiscountDB::activityConfig() const {
  return SheetActivityConfigData::findByPK(type);
}

}  // namespace pelor
