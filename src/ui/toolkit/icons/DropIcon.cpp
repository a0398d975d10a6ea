/*
 * Adds a dot to a drop's icon when the hero manager reports that some hero can equip the item.
 * Each setData decides afresh, so an icon that is reused gains or loses its dot with its data.
 */
#include "ui/toolkit/icons/DropIcon.h"

#include "assets/res/Res.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"

namespace pelor {
namespace {

/// 0 for what is no item.
int itemIdOf(const Ref<IiconBaseData>& data) {
  if (const auto item = refCast<ItemDB>(data)) return item->Id;
  const auto resource = refCast<ResourceDB>(data);
  // A resource of the item type carries the item's id in Arg.
  return resource && resource->Type == Enums::eResourceType_Item ? resource->Arg.value() : 0;
}

}  // namespace

void DropIcon::setData(Ref<IiconBaseData> data) {
  // The id must be read first, as the next line moves data away.
  const int itemId = itemIdOf(data);
  TriggeredIcon::setData(std::move(data));
  if (itemId == 0 || !Global::roleMgr()->checkHaveRoleCanEquipItem(itemId)) {
    disposeAndReset(dot_);
  } else if (!dot_) {
    dot_ = addChild({.x = width() - 17, .y = -8, .touchable = false}, Res::getImage("hall/talent"));
  }
}

}  // namespace pelor
