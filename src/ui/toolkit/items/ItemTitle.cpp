/*
 * Fills the title block with an icon, a name and a line telling how many the player has; an item
 * and a reward differ only in where that number comes from.
 */
#include "ui/toolkit/items/ItemTitle.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/items/BagManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"

namespace pelor {
namespace {

std::string countLine(int count) {
  return Common::Substitute(Lang::Have_Count(),
                            Common::setColorToString(std::to_string(count), AssetsPack::LABEL_RED));
}

// For items and life stones Arg is the id to look up, and the reward's own amount is ignored: a
// reward of 5 of an item of which the bag holds 12 shows 12.
int countOf(const ResourceDB& resource) {
  switch (resource.Type.value()) {
    case Enums::eResourceType_Item:
      return Global::bagMgr()->getItemCountById(resource.Arg);
    case Enums::eResourceType_Life:
      return Global::lifeMgr()->getLifeCount(resource.Arg);
    default:
      return resource.Num;
  }
}

}  // namespace

void ItemTitle::setData(const Ref<ItemDB>& item) {
  show(item, item->name(), countLine(Global::bagMgr()->getItemCountById(item->Id)));
}

void ItemTitle::setResourcedb(const Ref<ResourceDB>& resource) {
  show(resource, resource->name(), countLine(countOf(*resource)));
}

}  // namespace pelor
