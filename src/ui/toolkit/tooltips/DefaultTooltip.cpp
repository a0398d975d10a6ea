/*
 * Picks the card for a record by its actual class and hands it to the window manager.
 * showDefaultTooltip asks tooltipOf, which tries item, hero and reward in turn; a reward is then
 * told apart by its Type. An empty result means that there is no card, and nothing opens.
 */
#include "ui/toolkit/tooltips/DefaultTooltip.h"

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/items/TooltipPane.h"
#include "ui/toolkit/tooltips/CurrencyToolTip.h"
#include "ui/toolkit/tooltips/EquipTooltip.h"
#include "ui/toolkit/tooltips/PlayerTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

Ref<DisplayObject> rewardTooltip(const ResourceDB& reward) {
  switch (reward.Type.value()) {
    case Enums::eResourceType_Money:
    case Enums::eResourceType_Gold:
    case Enums::eResourceType_Power:
      return make<CurrencyToolTip>(reward.Type, reward.Num);
    case Enums::eResourceType_PARTNER:
      return make<PlayerTooltip>(Role::RoleDB(reward.Arg));
    case Enums::eResourceType_Item:
      // The card needs an item record, so one is made from the reward's Arg and Num; a record that
      // is an item already gets a TooltipPane instead.
      return make<EquipTooltip>(ItemDB::Item(reward.Arg, reward.Num));
    default:
      return nullptr;
  }
}

Ref<DisplayObject> itemTooltip(const Ref<ItemDB>& item) {
  const auto pane = make<TooltipPane>();
  pane->setItemInfo(item);
  return pane;
}

Ref<DisplayObject> tooltipOf(const Ref<IiconBaseData>& data) {
  if (const auto item = refCast<ItemDB>(data)) return itemTooltip(item);
  if (const auto hero = refCast<Role>(data)) return make<PlayerTooltip>(hero);
  if (const auto reward = refCast<ResourceDB>(data)) return rewardTooltip(*reward);
  return nullptr;
}

}  // namespace

void showDefaultTooltip(const Ref<IiconBaseData>& data) {
  // The card is built inside the guard as well, since it is the building that fails when a sheet
  // row is missing.
  guarded("Opening a tooltip", [&] {
    if (const auto tooltip = tooltipOf(data)) Global::windowMgr()->toopTip(tooltip);
  });
}

}  // namespace pelor
